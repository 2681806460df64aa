/*
 * Plays stage 17, where he has to board a bus. The win and the last loss both wait for the door
 * and differ in where he walks afterwards; the other losses do not wait.
 */
#include "stages/Stage17.h"
#include "tests/support/Playbook.h"

namespace {

void waitForTheDoor(Autoplayer& player) {
    player.walk({{203, 110}});
    // The door is looked up again on each check, and counts as open once its x is past 255.
    player.waitUntil([&] {
        const engine::Sprite* door = player.game.sprite("images/game/stage17_bus_door.png");
        return Autoplayer::placeOf(*door).x > 255;
    });
}

void board(Autoplayer& player) {
    waitForTheDoor(player);
    player.walk({{203, 250}});
}

void runIntoTheRoad(Autoplayer& player) {
    player.walk({{50, 250}});
}

void standInTheBusBay(Autoplayer& player) {
    player.walk({{200, 180}});
}

void walkPastTheBus(Autoplayer& player) {
    waitForTheDoor(player);
    player.walk({{420, 110}, {420, 400}});
}

const Playbook::Entry kStage17({
    .name = "Stage17",
    .scene = Stage17::scene,
    .win = board,
    .losses = {{"stage17_fail1", runIntoTheRoad},
               {"stage17_fail1", standInTheBusBay},
               {"stage17_fail1", walkPastTheBus}},
});

}  // namespace
