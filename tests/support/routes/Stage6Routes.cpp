/*
 * Scripts one win and two losses as walks through fixed points. The win and the second loss share
 * their opening leg, so moving its points changes both.
 */
#include "stages/Stage6.h"
#include "tests/support/Playbook.h"

namespace {

void passFirstGrating(Autoplayer& player) {
    player.walk({{95, 600}, {95, 465}});
}

void windThroughYard(Autoplayer& player) {
    passFirstGrating(player);
    player.walk({{372, 465}, {372, 260}, {240, 130}, {240, 60}});
}

void waitOnCopsRound(Autoplayer& player) {
    player.walk({{300, 655}});
}

void stepInDropping(Autoplayer& player) {
    passFirstGrating(player);
    // Leaves {95, 465} on a slant, where the win keeps to y 465 until x 372.
    player.walk({{300, 420}});
}

const Playbook::Entry kStage6({
    .name = "Stage6",
    .scene = Stage6::scene,
    .win = windThroughYard,
    .losses = {{"stage2_fail1", waitOnCopsRound}, {"stage6_fail2", stepInDropping}},
});

}  // namespace
