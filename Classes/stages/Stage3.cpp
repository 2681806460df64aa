/*
 * Puts a chained prisoner between two cops and two ladders, and a coin toss in init() decides
 * which shaft holds the sound one. Each step tests the cops first, then the sound ladder, the
 * broken one and the guards' door. Both ladders go through climbDown(), and what they do at the
 * bottom is passed in: move on to the next stage, or show the fail picture.
 */
#include "stages/Stage3.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{350, 535};
constexpr Vec2 kRightShaft{400, 200};
constexpr int kWalkedInOnGuards = 2;
constexpr int kLadderBroke = 3;
}  // namespace

void Stage3::init() {
    VQCCLayer::init();
    subInit(3);
    addBackground("stage3_bg.png");
    addWalls("stage3_bg");
    addPlayer(PLAYER_TYPE::Shackled, kStart);
    addCops();
    addFailLayer({"stage2_fail1", "stage2_fail2", "stage3_fail3"});

    guardsRoom_ = &addProp("stage3_door_check", addSprite("stage3_door_check.png", {97, 558}))
                       .soundOnTouch(sound::kStrike);

    const bool leftHolds = VQUtils::getArc4random(2) == 0;
    // The right shaft suits either picture, but on the left each has its own spot: (75, 170) when
    // sound, (80, 160) when broken.
    ladder_ = addLadder("stage3_ladder", leftHolds ? Vec2{75, 170} : kRightShaft);
    ladderBroken_ = addLadder("stage3_ladder_broken", leftHolds ? kRightShaft : Vec2{80, 160});
}

// Both set off at once, so standing still is no way to think the ladders over.
void Stage3::addCops() {
    Cop* leader = addCop(Cop::create(1), {}, Chase{230 - MemberInfo::copSpeed, 15});
    Cop* follower = addCop(Cop::create(2, 0.11), {}, Chase{180 - MemberInfo::copSpeed, 25});
    // Swaps the pointers after both cops have their chase values, so the toss changes who comes
    // first but not how either one chases.
    if (VQUtils::getArc4random(2) == 1) std::swap(leader, follower);
    leader->setPosition(onStage({400, 700}));
    // The target is where the prisoner stands at this moment, so he has to be added before the
    // cops.
    leader->go(act::moveTo(2, playerPosition()));
    follower->setPosition(onStage({468, 650}));
    follower->go(act::moveTo(3, playerPosition()));
}

Stage3::Ladder Stage3::addLadder(const std::string& shape, Vec2 at) {
    Sprite* sprite = addShapedSprite(shape, at);
    return {sprite, &addProp(shape, sprite)};
}

void Stage3::play() {
    // Being caught comes first, so a cop who reaches him in the same step as a ladder wins.
    if (copsCatchPlayer()) return showFail(kCaught);
    if (ladder_.outline->touched()) return ladderAction();
    if (ladderBroken_.outline->touched()) return ladderBrokenAction();
    if (guardsRoom_->touched()) return showFail(kWalkedInOnGuards);
}

void Stage3::ladderAction() {
    takeExit();
    climbDown(ladder_, 20, [this] { nextStage(); });
}

void Stage3::ladderBrokenAction() {
    stageDone();
    climbDown(ladderBroken_, 0, [this] { showFail(kLadderBroke); });
}

void Stage3::climbDown(const Ladder& ladder, float offset, std::function<void()> then) {
    // The climb is measured from the ladder's own picture: 0.2 seconds to its top, then 0.3 to
    // slide down to 24 above its foot while shrinking to 0.4. `then` runs last, after half a
    // second.
    const Rect shaft = ladder.sprite->boundingBox();
    const float x = ladder.sprite->x() + offset;
    player->destroyBody();
    player->sprite->run(
        act::sequence(act::moveTo(0.2, {x, shaft.maxY()}),
                      act::spawn(act::scaleTo(0.3, 0.4f), act::moveTo(0.3, {x, shaft.minY() + 24})),
                      act::hide(), act::call(std::move(then))));
}
