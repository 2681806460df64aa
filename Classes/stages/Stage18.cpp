/*
 * The player has to reach the back door before a chain of actions on the driver's balloon runs to
 * its end and fails the stage. A wrong door fails it at once, through its outline's touch handler.
 */
#include "stages/Stage18.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{240, 60};
constexpr Vec2 kBalloonCorner{480, 0};
constexpr Zone kExit{.minX = 416, .minY = 444, .maxY = 493};
constexpr int kMissedTheStop = 1;
constexpr int kWrongDoor = 2;

/// A faster prisoner gets less time.
double callSeconds() {
    switch (MemberInfo::characterSpeed) {
        case 1: return 4;
        case 2: return 3.5;
        default: return 3;
    }
}

ActionRef popTo(float scale) {
    return act::easeIn(act::scaleTo(0.2, scale), 2);
}

}  // namespace

void Stage18::init() {
    VQCCLayer::init();
    subInit(18);
    addBackground("images/game/stage18_bg.png");
    addWalls("stage18_bg");
    addPlayer(PLAYER_TYPE::Capped, kStart);
    addFailLayer({"stage18_fail1", "stage18_fail2"});
    addWalls("stage18_door").onTouch([this] { showFail(kWrongDoor); });

    busTalk_ = addSprite("images/game/stage18_bus_talk.png", kBalloonCorner,
                         {.anchor = anchor::kBottomRight, .scale = 0});
    // For characterSpeed 1 the chain lasts 0.5 + 0.2 + 4 + 0.2 + 0.5 = 5.4 seconds. The braking
    // sound and the shrinking balloon warn him 0.7 seconds before the end.
    busTalk_->run(act::sequence(act::delay(0.5), popTo(1), act::delay(callSeconds()),
                                act::call([] { VQUtils::playEffect(sound::kCarStop); }), popTo(0),
                                act::delay(0.5), act::call([this] { showFail(kMissedTheStop); })));
    VQUtils::playEffect(sound::kCarHorn);
}

void Stage18::play() {
    if (playerIn(kExit)) leave();
}

void Stage18::onDone() {
    // The balloon's last action calls showFail(), so it must not run on once the player is out.
    busTalk_->stopAllActions();
    VQUtils::stopAllEffects();
}
