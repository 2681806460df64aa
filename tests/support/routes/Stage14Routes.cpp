/*
 * Plays stage 14 by two routes to nearly the same spot: the win winds between the mines, the loss
 * walks straight there.
 */
#include "stages/Stage14.h"
#include "tests/support/Playbook.h"

namespace {

void threadTheMines(Autoplayer& player) {
    player.walk({{325, 230}, {250, 300}, {250, 440}, {315, 490}, {315, 630}, {130, 630}});
}

void headStraightForTheGate(Autoplayer& player) {
    player.walk({{130, 610}});
}

const Playbook::Entry kStage14({
    .name = "Stage14",
    .scene = Stage14::scene,
    .win = threadTheMines,
    .losses = {{"stage14_fail1", headStraightForTheGate}},
});

}  // namespace
