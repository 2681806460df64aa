#include "stages/Stage13.h"

#include "shapes/ShapeCache.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{44, 680};
constexpr Vec2 kCoin{450, 190};
constexpr Zone kExit{.maxY = 38};
constexpr int kPricked = 1;
/// The lanes are too narrow for the prisoner's whole outline.
constexpr float kOutlineScale = 0.6f;
}  // namespace

void Stage13::init() {
    VQCCLayer::init();
    subInit(13);
    addBackground("images/game/stage13_bg.png");
    addPlayer(PLAYER_TYPE::Free, kStart);
    ShapeCache::sharedShapeCache()->setFixturesToBody(player->body, "body_player", kOutlineScale);
    // Or his first step would give him a new body of the usual size.
    player->hasBody = false;
    addFailLayer({"stage13_fail1"});

    addSprite("images/game/stage13_obstacle.png", {240, 0}, {.anchor = anchor::kBottom});
    addProp("stage13_obstacle", onStage({0, 0})).onTouch([this] { showFail(kPricked); });
    coin_ = add(make<BonusCoin>(), {.at = onStage(kCoin)});
}

void Stage13::play() {
    if (playerIn(kExit)) return leave();
    if (playerMeets(coin_)) coin_->pickUp();
}
