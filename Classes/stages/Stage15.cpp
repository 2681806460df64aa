/*
 * Two cops patrol and two guard the gate, and cover_ decides how they treat the player. It goes
 * from Unnoticed to Disguised at the cap and on to WavedThrough near the gate, or from Unnoticed
 * to Blown if he enters the staff area bareheaded. An outline's touch is what fails the stage, so
 * taking the cap switches the outlines off and the alarm leaves them on.
 */
#include "stages/Stage15.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "game/BySpeed.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{440, 113};
constexpr Zone kExit{.minX = 455, .minY = 581, .maxY = 645};
constexpr Zone kCap{.minX = 251, .maxX = 286, .minY = 322, .maxY = 328};
constexpr Zone kGateApproach{.minX = 278, .minY = kExit.minY, .maxY = kExit.maxY};
// Overlaps kGateApproach: {300, 600} lies in both, and cover_ decides whether it means a welcome
// or an alarm.
constexpr Zone kStaffOnly{.minX = 228, .minY = 549};
constexpr int kCaught = 1;

constexpr float kFirstTurnX = 40;
constexpr float kLeftTurnX = 45;
constexpr float kRightTurnX = 430;
constexpr double kTurnSeconds = 0.3;

constexpr std::size_t kFarGuard = 2;
constexpr std::size_t kNearGuard = 3;
constexpr double kRushSeconds = 0.5;
/// Both guards run at one pace, though they stood at two.
constexpr double kRushFrameSeconds = 0.1;

/// How long the patrol takes to its first turn, and from then on between turns.
struct Beat {
    double firstLeg;
    double leg;
};

// The first leg is only the 80 units from x 120 to 40, a full one the 385 between 45 and 430. At
// 0.76 and 3.5 seconds that is about 105 and 110 units a second, so a change to one time needs a
// matching change to the other.
Beat patrolBeat() {
    return bySpeed(Beat{0.76, 3.5}, Beat{0.61, 2.9}, Beat{0.46, 2.5});
}
}  // namespace

void Stage15::init() {
    VQCCLayer::init();
    subInit(15);
    addBackground("images/game/stage15_bg.png");
    addWalls("stage15_bg");
    addPlayer(PLAYER_TYPE::Free, kStart);
    addFailLayer({"stage2_fail1"});

    // He walks into the booth: in front of its shelves, behind its counter and under its roof.
    addSprite("stage15_house2.png", {199, 329}, {.z = kPlayerZ - 1});
    addSprite("stage15_house3.png", {245, 277}, {.z = kFrontZ});
    addProp("stage15_house1", addSprite("stage15_house1.png", {245, 380}, {.z = kFrontZ}));

    officers_ = {addOfficer(0.1, {120, 100}, "game_cop_left", 0),
                 addOfficer(0.11, {120, 50}, "game_cop_left", 0),
                 addOfficer(0.1, {440, 636}, "game_cop_left_none", kPlayerZ),
                 addOfficer(0.11, {440, 596}, "game_cop_left_none", kPlayerZ)};
    for (const std::size_t patrolman : {0, 1}) startPatrol(officers_[patrolman]);
    for (const std::size_t guard : {kFarGuard, kNearGuard}) officers_[guard].cop->standStill();
}

void Stage15::play() {
    if (playerIn(kExit)) return leave();
    if (isCaught()) return showFail(kCaught);
    // Each of these steps needs one value of cover_ and replaces it, so it runs once. Taking the
    // cap also rules out the alarm for good, as nothing sets Unnoticed again.
    if (cover_ == Cover::Unnoticed && playerIn(kCap)) takeCap();
    if (cover_ == Cover::Disguised && playerIn(kGateApproach)) waveThrough();
    if (cover_ == Cover::Unnoticed && playerIn(kStaffOnly)) raiseAlarm();
}

void Stage15::onFail(int) {
    for (const Officer& officer : officers_) officer.cop->stopAllActions();
    VQUtils::playEffect(sound::kStrike);
}

Stage15::Officer Stage15::addOfficer(double frameSeconds, Vec2 post, const std::string& shape, int z) {
    Cop* cop = add(Cop::create(2, frameSeconds), {.at = onStage(post), .z = z});
    return {cop, &addProp(shape, cop)};
}

void Stage15::startPatrol(Officer officer) {
    const Beat beat = patrolBeat();
    const auto walkTo = [y = officer.cop->y()](float x, double seconds) {
        return act::moveTo(seconds, {screen::left() + x, y});
    };
    // The references are used only while the actions are being built here. The turn itself runs
    // later, so it holds its own copy of officer.
    const auto legTo = [&](float x) {
        return act::sequence(act::call([officer] { copFliP(officer); }), walkTo(x, beat.leg),
                             act::delay(kTurnSeconds));
    };
    // The walk to x 40 comes before the loop and has no turn, since the cop already faces left.
    // Each leg in the loop turns first, so the loop has to begin with the one to the right.
    officer.cop->go(act::sequence(walkTo(kFirstTurnX, beat.firstLeg),
                                  act::forever(legTo(kRightTurnX), legTo(kLeftTurnX))));
}

void Stage15::copFliP(Officer officer) {
    officer.cop->setFlippedX(!officer.cop->isFlippedX());
    // Chosen after the flip, so the outline matches the new facing; unflipped means left.
    officer.outline->setShape(officer.cop->isFlippedX() ? "game_cop_right" : "game_cop_left");
}

bool Stage15::isCaught() const {
    return std::ranges::any_of(officers_, &Prop::touched, &Officer::outline);
}

void Stage15::takeCap() {
    cover_ = Cover::Disguised;
    player->cap->setVisible(true);
    VQUtils::playEffect(sound::kItemFound);
    // isCaught() has only the outlines to go by, so this is what lets him pass the cops.
    for (const Officer& officer : officers_) officer.outline->setActive(false);
}

void Stage15::waveThrough() {
    cover_ = Cover::WavedThrough;
    // Takes the far guard from {440, 636} to {450, 596}, level with the near one.
    officers_[kFarGuard].cop->go(act::moveBy(0.3, {10, -40}));
}

// Holds the player still and sends both guards to where he stands. It does not fail the stage
// itself: that comes from isCaught() on a later pass, when an outline reaches him.
void Stage15::raiseAlarm() {
    cover_ = Cover::Blown;
    setControl(false);
    player->setWalking(false);
    const auto rush = [](Officer guard, Vec2 target) {
        guard.cop->setFrameSeconds(kRushFrameSeconds);
        guard.cop->walk();
        guard.outline->setShape("game_cop_left");
        guard.cop->go(act::moveTo(kRushSeconds, target));
    };
    rush(officers_[kFarGuard], playerPosition() + Vec2{0, 20});
    rush(officers_[kNearGuard], playerPosition());
}
