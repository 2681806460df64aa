/*
 * Nine mines start hidden, and play() shows those near the player and hides the rest on each pass,
 * then fails the stage if an outline is touched.
 */
#include "stages/Stage14.h"

#include "framework/Sounds.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{370, 140};
constexpr Zone kExit{.maxX = 146, .minY = 603};
constexpr Vec2 kMines[] = {{45, 550},  {140, 540}, {235, 530}, {400, 600}, {200, 380},
                           {300, 370}, {80, 220},  {434, 240}, {250, 200}};
constexpr double kSight = 110;
constexpr int kBlownUp = 1;
}  // namespace

void Stage14::init() {
    VQCCLayer::init();
    subInit(14);
    addBackground("images/game/stage14_bg.png");
    addPlayer(PLAYER_TYPE::Free, kStart);
    addFailLayer({"stage14_fail1"});

    addSprite("stage14_info.png", {404, 250});
    addSprite("stage14_exit.png", {10, 600}, {.anchor = anchor::kBottomLeft});
    for (const Vec2 place : kMines) {
        Sprite* sprite = addSprite("stage14_mine.png", place, {.visible = false});
        mines_.push_back({sprite, &addProp("stage14_mine", sprite)});
    }
}

void Stage14::play() {
    if (playerIn(kExit)) return leave();
    for (const Mine& mine : mines_) {
        // Sight is worked out afresh each time, so a mine vanishes again behind him. At the start
        // none shows: the nearest, {434, 240}, is about 119 from {370, 140}, over the limit of
        // 110.
        mine.sprite->setVisible(VQUtils::getDistance(mine.sprite->position(), playerPosition()) <= kSight);
        if (mine.outline->touched()) return showFail(kBlownUp);
    }
}

void Stage14::onFail(int) {
    VQUtils::playEffect(sound::kMine);
}
