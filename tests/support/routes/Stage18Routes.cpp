/*
 * Plays stage 18: leaving by the back door wins, while the front door and staying aboard each lose
 * with a picture of their own.
 */
#include "stages/Stage18.h"
#include "tests/support/Playbook.h"

namespace {

/// Not before he has read the balloon.
void runForTheBackDoor(Autoplayer& player) {
    player.wait(1s);
    player.walk({{260, 115}, {260, 255}, {236, 310}, {236, 440}, {265, 465}, {430, 465}});
}

// Gives no input, so the stage has to end by itself.
void stayOnBoard(Autoplayer&) {}

void tryTheFrontDoor(Autoplayer& player) {
    player.walk({{270, 140}, {420, 250}});
}

const Playbook::Entry kStage18({
    .name = "Stage18",
    .scene = Stage18::scene,
    .win = runForTheBackDoor,
    .losses = {{"stage18_fail1", stayOnBoard}, {"stage18_fail2", tryTheFrontDoor}},
});

}  // namespace
