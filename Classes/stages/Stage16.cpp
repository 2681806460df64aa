/*
 * Two walls close and part in endless loops, while a third loop, on the stage itself, plays the
 * iron sound at each turn. Nothing ties the loops together but closingSeconds() and
 * openingSeconds(), which all three must use to stay in step. Touching either wall's outline fails
 * the stage unless the player is already in the exit.
 */
#include "stages/Stage16.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "game/BySpeed.h"
#include "stages/ExitArrow.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{240, 670};
constexpr Zone kExit{.maxY = 38};
constexpr int kCrushed = 1;

double closingSeconds() {
    return bySpeed(3.22, 2.4, 2.0);
}

// Parting takes half as long as closing: 3.22 seconds gives 1.61, a round of 4.83.
double openingSeconds() {
    return closingSeconds() / 2;
}
}  // namespace

void Stage16::init() {
    VQCCLayer::init();
    subInit(16);
    const Rect corridor = addBackground("images/game/stage16_bg.png")->boundingBox();
    addPlayer(PLAYER_TYPE::Capped, kStart);
    addFailLayer({"stage16_fail1"});

    addExitArrow(*this);

    leftWall_ = addWall("stage16_left", anchor::kBottomLeft);
    rightWall_ = addWall("stage16_right", anchor::kBottomRight);
    // Each wall is held by its outer corner, so it has to start its own width beyond the screen's
    // edge to be out of sight. It closes until that corner reaches the edge of the background
    // picture.
    slide(*leftWall_.sprite, -leftWall_.sprite->width(), corridor.minX());
    slide(*rightWall_.sprite, width() + rightWall_.sprite->width(), corridor.maxX());

    VQUtils::playEffect(sound::kIron);
    // The loop opens with a delay, so the sound for the first closing is played separately, just
    // above.
    run(act::forever(act::delay(closingSeconds()), act::call(playSoundIron1), act::delay(openingSeconds()),
                     act::call(playSoundIron1)));
}

void Stage16::play() {
    if (playerIn(kExit)) return leave();
    if (leftWall_.outline->touched() || rightWall_.outline->touched()) return showFail(kCrushed);
}

void Stage16::onDone() {
    // The sound loop runs on the stage itself and would start the iron sound again after the
    // effects were silenced.
    stopAllActions();
    VQUtils::stopAllEffects();
}

void Stage16::onFail(int) {
    leftWall_.sprite->stopAllActions();
    rightWall_.sprite->stopAllActions();
}

Stage16::Wall Stage16::addWall(const std::string& name, Vec2 anchor) {
    Sprite* sprite = add(Sprite::create("images/game/" + name + ".png"), {.anchor = anchor});
    return {sprite, &addProp(name, sprite)};
}

void Stage16::slide(Sprite& wall, float openX, float closedX) {
    const Vec2 open{openX, screen::banner()};
    wall.setPosition(open);
    wall.run(
        act::forever(act::moveTo(closingSeconds(), {closedX, open.y}), act::moveTo(openingSeconds(), open)));
}

void Stage16::playSoundIron1() {
    VQUtils::stopAllEffects();
    VQUtils::playEffect(sound::kIron);
}
