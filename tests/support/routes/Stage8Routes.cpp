/*
 * Wins by a long chain of fixed points and loses by one walk to {290, 560}.
 */
#include "stages/Stage8.h"
#include "tests/support/Playbook.h"

namespace {

void fellTreeAndFollowPath(Autoplayer& player) {
    player.walk({{225, 630}, {160, 585}, {212, 570}, {212, 490}, {168, 455}, {168, 345}});
    // Goes on from {168, 345}, where the walk above ended, so the order of the calls matters.
    player.walk({{110, 308}, {54, 260}, {52, 150}, {100, 120}, {170, 124}});
    player.walk({{240, 200}, {470, 210}});
}

void stepOffEdge(Autoplayer& player) {
    player.walk({{290, 560}});
}

const Playbook::Entry kStage8({
    .name = "Stage8",
    .scene = Stage8::scene,
    .win = fellTreeAndFollowPath,
    .losses = {{"stage8_fail1", stepOffEdge}},
});

}  // namespace
