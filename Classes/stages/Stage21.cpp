/*
 * The player rounds the water to the exit on the right, with a coin to collect on the way. Water
 * fails the stage through the walls' touch handler, while the crab and the seaweed are tested in
 * play(), after the exit and the coin.
 */
#include "stages/Stage21.h"

#include "stages/Shark.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{50, 60};
constexpr Vec2 kCoin{240, 300};
constexpr Zone kExit{.minX = 455, .minY = 32, .maxY = 178};
constexpr int kPinched = 1;
constexpr int kTangled = 2;
constexpr int kFellIn = 3;
}  // namespace

void Stage21::init() {
    VQCCLayer::init();
    subInit(21);
    addBackground("images/game/stage21_bg.png");
    addWalls("stage21_bg").onTouch([this] { showFail(kFellIn); });
    addPlayer(PLAYER_TYPE::Capped, kStart);
    addFailLayer({"stage21_fail1", "stage21_fail2", "stage21_fail3"});

    add(make<Shark>("images/game/stage21_shark.png", Vec2{60, 400}, Vec2{420, 500}));
    // Nothing ever shows these two sprites; they are there for their position and size, which
    // playerMeets() can test unseen.
    const Placement buried{.anchor = anchor::kBottomLeft, .visible = false};
    crab_ = addSprite("images/game/stage21_crab.png", {33, 160}, buried);
    seaweed_ = addSprite("images/game/stage21_seaweed.png", {401, 168}, buried);
    coin_ = add(make<BonusCoin>(), {.at = onStage(kCoin)});
}

void Stage21::play() {
    if (playerIn(kExit)) return leave();
    if (playerMeets(coin_)) coin_->pickUp();
    if (playerMeets(crab_)) return showFail(kPinched);
    if (playerMeets(seaweed_)) return showFail(kTangled);
}
