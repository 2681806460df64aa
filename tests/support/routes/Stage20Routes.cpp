/*
 * Plays stage 20 with one straight walk for each outcome: along the pavement to win, into the road
 * to lose.
 */
#include "stages/Stage20.h"
#include "tests/support/Playbook.h"

namespace {

void keepToThePavement(Autoplayer& player) {
    player.walk({{465, 80}});
}

void crossTheRoad(Autoplayer& player) {
    player.walk({{150, 250}});
}

const Playbook::Entry kStage20({
    .name = "Stage20",
    .scene = Stage20::scene,
    .win = keepToThePavement,
    .losses = {{"stage17_fail1", crossTheRoad}},
});

}  // namespace
