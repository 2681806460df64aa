#include "stages/Stage1.h"
#include "tests/support/Playbook.h"

namespace {

constexpr auto kNextMark = "images/game_talk_next.png";

void findKeyAndUnlock(Autoplayer& player) {
    player.tap(kNextMark);
    // Round the bed, across the box, and back onto it.
    player.walk({{200, 160}, {200, 385}, {320, 385}, {320, 348}, {320, 385}});
    player.tap(kNextMark);
    player.walk({{260, 385}, {171, 390}, {171, 420}});
    player.tap(kNextMark);
}

const Playbook::Entry kStage1({.name = "Stage1", .scene = Stage1::scene, .win = findKeyAndUnlock});

}  // namespace
