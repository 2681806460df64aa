/*
 * The bus brings the player: he is added when it stops and can move once its door opens. His first
 * step onto the pavement sends the bus off and makes the road deadly.
 */
#include "stages/Stage19.h"

using namespace engine;

namespace {
constexpr Vec2 kInsideTheBus{235, 246};
constexpr float kManholeY = 80;
constexpr Zone kPavement{.maxY = 123};
constexpr Zone kRoad{.minY = 184};
constexpr Zone kExit{.minX = 455};
constexpr int kFellIn = 2;
}  // namespace

void Stage19::init() {
    VQCCLayer::init();
    subInit(19);
    addBackground("images/game/stage19_bg.png");
    setControl(false);
    addFailLayer({"stage17_fail1", "stage19_fail2"});
    addBusStop({.pictures = "stage19", .shapes = "stage19", .wait = 2, .x = 230});

    Sprite* manhole = add(Sprite::create("stage19_manhole.png"));
    manhole->setPosition(onStage({manhole->width() / 2, kManholeY}));
    addProp("stage19_manhole", manhole).onTouch([this] { showFail(kFellIn); });
}

void Stage19::play() {
    // There is no player to ask about until the bus has stopped.
    if (!busArrived()) return;
    if (playerIn(kExit)) return leave();
    if (!steppedDown_ && playerIn(kPavement)) stepDown();
    // He starts at y 246, already beyond the road's limit of 184, so the road counts only after he
    // has stepped down.
    if (steppedDown_ && playerIn(kRoad)) return showFail(kRunOver);
}

void Stage19::onBusStopped() {
    addPlayer(PLAYER_TYPE::Capped, kInsideTheBus);
}

void Stage19::onDoorOpened() {
    setControl(true);
    setDoorSolid(true);
}

void Stage19::stepDown() {
    steppedDown_ = true;
    sendBusOff();
}
