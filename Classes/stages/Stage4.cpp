/*
 * Runs the hall around one strip in front of the lock, where the key flag kept in VQEnvironment
 * picks the ending. With the key, gratingAction() starts a timed scene of rising grating, arriving
 * crowd and escaping prisoner. Without it, failCopsShow() raises the alarm once and sends up a row
 * of cops, and the stage goes on until he is lost. Meanwhile a ram goes up and down in a pit
 * placed at random, and its outline is switched on and off as he moves.
 */
#include "stages/Stage4.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{430, 160};
// A strip 12 wide that begins at height 395 and is given no upper edge.
constexpr Zone kLock{.minX = 69, .maxX = 81, .minY = 395};
constexpr float kObstacleRise = 66;
constexpr int kGratingJolts = 24;
constexpr int kBehindWallZ = -2;
constexpr int kAlarmCops = 8;
constexpr int kRammed = 2;
constexpr int kSurrounded = 3;

/// The first half are of the second kind.
constexpr Vec2 kCrowd[] = {{150, 30}, {330, 50},  {360, 80},  {370, 120}, {390, 200},
                           {400, 60}, {420, 260}, {430, 160}, {460, 240}, {470, 60}};

/// One of many, who do not keep step.
Cop* makeRunner(int kind) {
    constexpr double kFrameSeconds[] = {0.05, 0.08, 0.12, 0.15, 0.09};
    return Cop::create(kind, kFrameSeconds[VQUtils::getArc4random(std::size(kFrameSeconds))]);
}

/// One of the `span` whole numbers from `lowest` up.
float drawCoordinate(float lowest, float span) {
    return static_cast<float>(VQUtils::getArc4random(static_cast<int>(span), static_cast<int>(lowest)));
}

}  // namespace

void Stage4::init() {
    VQCCLayer::init();
    subInit(4);
    addBackground("stage4_bg.png");
    addWalls("stage4_bg");
    addPlayer(PLAYER_TYPE::Shackled, kStart);
    addFailLayer({"stage2_fail1", "stage4_fail2", "stage4_fail3"});
    addGate();
    addObstacle();

    Cop* cop = Cop::create(1);
    cop->setFlippedX(true);
    // Aims at the prisoner's present spot, so addPlayer() has to come earlier.
    addCop(cop, {83, 322}, Chase{150 - MemberInfo::copSpeed, 20})->go(act::moveTo(13, playerPosition()));
    coin_ = add(make<BonusCoin>(), {.at = onStage({50, 80})});
}

void Stage4::addGate() {
    addSprite("stage4_bg_ground.png", {245.5f, 487.5f}, {.z = kBehindWallZ});
    grating_ = addSprite("stage4_grating.png", {245, 489.5f}, {.z = kBehindWallZ});
    redBulb_ = addSprite("stage4_red_buld.png", {73, 495});
    addSprite("stage4_key_bg.png", {73, 411})
        ->run(act::forever(act::delay(2), act::fadeTo(1, 80), act::fadeTo(1, 255)));
}

void Stage4::addObstacle() {
    // With screen::left() at 0, x is drawn from 112 to 289, and y lies 40 to 309 above the banner.
    // The ram and its cover are placed relative to this point, so they follow the pit.
    const Vec2 pit{drawCoordinate(screen::left() + 112, screen::left() + 178),
                   drawCoordinate(screen::banner() + 40, 270)};
    add(Sprite::create("stage4_obstacle_bg.png"), {.at = pit});
    obstacle_ = add(Sprite::create("stage4_obstacle.png"), {.at = pit + Vec2{0, -40}});
    add(Sprite::create("stage4_obstacle_cover.png"), {.at = pit + Vec2{1, -97}});
    obstacleOutline_ = &addProp("stage4_obstacle", obstacle_);
    // Has to be read before the ram starts moving, because obstacleIsDangerous() measures from it.
    obstacleRestY_ = obstacle_->y();
    // One round takes 3.5 seconds: half a second up, one at the top, one down and one at rest.
    obstacle_->run(act::forever(act::easeOut(act::moveBy(0.5, {0, kObstacleRise}), 2), act::delay(1),
                                act::easeIn(act::moveBy(1, {0, -kObstacleRise}), 2), act::delay(1)));
}

void Stage4::play() {
    if (copsCatchPlayer()) return showFail(kCaught);
    if (alarmCopsCatchPlayer()) return showFail(kSurrounded);
    if (playerIn(kLock)) {
        if (VQEnvironment::getInstance()->getIsGetKey()) return gratingAction();
        // He may stand at the lock for many steps, and a filled list keeps the alarm from being
        // raised again.
        if (alarmCops_.empty()) failCopsShow();
    }
    if (obstacleOutline_->touched()) return showFail(kRammed);
    // Set after the touch test, so the ram's state found here counts from the next step on.
    obstacleOutline_->setActive(obstacleIsDangerous());
    if (playerMeets(coin_)) coin_->pickUp();
}

bool Stage4::alarmCopsCatchPlayer() const {
    // Kept apart from copsCatchPlayer() because these cops lead to another fail picture. The list
    // is empty before the alarm, and the test is then false.
    return std::ranges::any_of(alarmCops_, [this](const Cop* cop) { return playerMeets(cop); });
}

// Much of the ram is under the floor, where it cannot hurt a prisoner who passes in front of its pit.
bool Stage4::obstacleIsDangerous() const {
    const float brow = playerPosition().y + player->sprite->height() / 2 - 6;
    // The height of the ram's lower edge when fully raised. With the ram at rest at 200 and 100
    // tall it is 200 + 66 - 50 = 216. A prisoner 60 tall has his brow at 214 when he stands at
    // 190, and is spared, but at 193 it is 217, and the moving ram can hit him.
    const float pitEdge = obstacleRestY_ + kObstacleRise - obstacle_->height() / 2;
    return brow > pitEdge && obstacle_->y() != obstacleRestY_;
}

void Stage4::onDone() {
    GuardedStage::onDone();
    VQUtils::stopEffect(siren_);
}

// With the key.

void Stage4::gratingAction() {
    takeExit();
    player->playerStop(PLAYER_TYPE::Shackled);
    // 24 jolts of 0.1 seconds lift the grating by 192 in 2.4 seconds. The prisoner sets off at 0.9
    // and needs 1.5, so he is through just as it stops; a change to one of these times should keep
    // the others in step.
    grating_->run(act::repeat(kGratingJolts, act::sequence(act::moveBy(0.05, {0, 8}), act::delay(0.05))));
    after(0.2, [this] { sendCrowd(); });
    after(0.9, [this] { playerAction(); });
}

void Stage4::sendCrowd() {
    // The layer starts 400 too low and rises by 400, so one action carries the whole crowd up to
    // the heights in kCrowd, 60 further left.
    Layer* crowd = add(make<Layer>(), {.at = onStage({0, -400}), .z = 1});
    for (std::size_t i = 0; i < std::size(kCrowd); ++i)
        crowd->add(makeRunner(i < std::size(kCrowd) / 2 ? 2 : 1), {.at = kCrowd[i]});
    crowd->run(act::moveBy(2.5, {-60, 400}));
}

void Stage4::playerAction() {
    player->playerMove(PLAYER_TYPE::Shackled);
    player->destroyBody();
    player->sprite->run(act::sequence(act::moveBy(0.5, {100, 0}),
                                      act::spawn(act::moveBy(1, {150, 80}), act::scaleTo(1, 0)),
                                      act::call([this] { nextStage(); })));
    // Counts from the start of his run, so it sounds 0.13 seconds into the part where he shrinks
    // away.
    after(0.63, [] { VQUtils::playEffect(sound::kRunAway); });
}

// Without it.

void Stage4::failCopsShow() {
    // Starting this stage again would not bring the key, so the extra life is no use.
    if (MemberInfo::curChar == MemberInfo::kArmour)
        VQEnvironment::getInstance()->IronManLife = VQEnvironment::kLifeSpent;

    redBulb_->run(act::forever(act::hide(), act::delay(0.1), act::show(), act::delay(0.1)));
    siren_ = VQUtils::playEffect(sound::kSiren);
    // Eight files 50 apart, from left() + 50 to left() + 400. The cops wait below the screen for 2
    // seconds and then climb straight up for 3.5, so he has a moment to react.
    for (int file = 1; file <= kAlarmCops; ++file) {
        const float x = screen::left() + 50.f * static_cast<float>(file);
        Cop* cop = alarmCops_.emplace_back(add(makeRunner(2), {.at = Vec2{x, -80}, .z = 1}));
        cop->go(act::sequence(act::delay(2), act::moveTo(3.5, {x, 380})));
    }
}
