/*
 * Before the bus has arrived, the road and the bus itself are deadly; afterwards only the area
 * past it is, and the doorway leads out. Entering it starts the departure, whose later steps
 * arrive through the hooks: the player is hidden as the door closes, and the next stage follows
 * once the bus has gone.
 */
#include "stages/Stage17.h"

#include "framework/VQUtils.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{50, 60};
constexpr Zone kRoad{.minY = 196};
constexpr Zone kPastTheBus{.minX = 386, .minY = 328};
constexpr Zone kDoorway{.minX = 194, .maxX = 212, .minY = 234, .maxY = 270};
}  // namespace

void Stage17::init() {
    VQCCLayer::init();
    subInit(17);
    addBackground("images/game/stage17_bg.png");
    addPlayer(PLAYER_TYPE::Capped, kStart);
    addFailLayer({"stage17_fail1"});
    addBusStop({.pictures = "images/game/stage17", .shapes = "stage17", .wait = 3, .x = 194}).onTouch([this] {
        if (!busArrived()) showFail(kRunOver);
    });
}

void Stage17::play() {
    if (playerIn(busArrived() ? kPastTheBus : kRoad)) return showFail(kRunOver);
    // The whole doorway lies above y 196, inside kRoad, so it cannot be reached before the bus
    // arrives.
    if (!playerIn(kDoorway)) return;
    takeExit();
    sendBusOff();
}

void Stage17::onBusStopped() {
    setDoorSolid(true);
}

void Stage17::onDoorClosed() {
    player->sprite->setVisible(false);
}

void Stage17::onBusGone() {
    VQUtils::stopAllEffects();
    nextStage();
}
