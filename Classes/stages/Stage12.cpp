/*
 * Two iron walls start outside the screen's edges and slide to one meeting point, while play()
 * checks whether the player has reached the bottom strip or meets a wall. The exit is tested
 * first, so a player who is in it as a wall arrives still gets out.
 */
#include "stages/Stage12.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "game/BySpeed.h"
#include "stages/ExitArrow.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{240, 680};
constexpr Vec2 kWayOut{240, 0};
constexpr Zone kExit{.maxY = 38};
constexpr int kFlattened = 1;
}  // namespace

void Stage12::init() {
    VQCCLayer::init();
    subInit(12);
    addBackground("images/game/stage12_bg.png");
    addPlayer(PLAYER_TYPE::Free, kStart);
    addFailLayer({"stage12_fail1"});
    addExitArrow(*this);

    walls_ = {add(Sprite::create("images/game/stage12_left.png"),
                  {.at = Vec2{0, screen::banner()}, .anchor = anchor::kBottomRight}),
              add(Sprite::create("images/game/stage12_right.png"),
                  {.at = Vec2{width(), screen::banner()}, .anchor = anchor::kBottomLeft})};
    // The left wall is held by its right edge and the right wall by its left, so one target, x
    // 240, brings the edges together.
    for (Sprite* wall : walls_) wall->run(act::moveTo(bySpeed(6.1, 4.5, 3.8), onStage(kWayOut)));
    VQUtils::playEffect(sound::kIron);
}

void Stage12::play() {
    if (playerIn(kExit)) return leave();
    for (const Sprite* wall : walls_) {
        if (playerMeets(wall)) return showFail(kFlattened);
    }
}

void Stage12::onDone() {
    VQUtils::stopAllEffects();
}

void Stage12::onFail(int) {
    for (Sprite* wall : walls_) wall->stopAllActions();
}
