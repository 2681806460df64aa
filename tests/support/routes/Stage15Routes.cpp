/*
 * Plays stage 15. The win and one loss share slipPastThePatrol; the other loss only waits five
 * seconds.
 */
#include "stages/Stage15.h"
#include "tests/support/Playbook.h"

namespace {

void slipPastThePatrol(Autoplayer& player) {
    player.walk({{430, 190}, {75, 190}, {75, 480}});
}

void borrowCapAndLeave(Autoplayer& player) {
    slipPastThePatrol(player);
    // The step in to (270, 325) and back out is the detour for the cap, which tryTheGateBareheaded
    // leaves out.
    player.walk({{370, 480}, {370, 325}, {270, 325}, {370, 325}, {370, 630}, {465, 630}});
}

void tryTheGateBareheaded(Autoplayer& player) {
    slipPastThePatrol(player);
    player.walk({{260, 480}, {465, 630}});
}

const Playbook::Entry kStage15({
    .name = "Stage15",
    .scene = Stage15::scene,
    .win = borrowCapAndLeave,
    .losses = {{"stage2_fail1", [](Autoplayer& player) { player.wait(5s); }},
               {"stage2_fail1", tryTheGateBareheaded}},
});

}  // namespace
