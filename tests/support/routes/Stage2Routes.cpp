/*
 * Plays stage 2: the win fetches the key and then leaves, and each loss is a short walk to a
 * different place.
 */
#include "stages/Stage2.h"
#include "tests/support/Playbook.h"

namespace {

void takeKeyAndLeave(Autoplayer& player) {
    // Setting off before the key is in view could take him past its place too early.
    player.waitUntil([&] { return player.game.shows("stage2_key.png"); });
    player.walk({{365, 320}, {340, 282}, {70, 275}, {50, 50}});
}

const Playbook::Entry kStage2({
    .name = "Stage2",
    .scene = Stage2::scene,
    .win = takeKeyAndLeave,
    .losses = {{"stage2_fail1",
                [](Autoplayer& player) {
                    player.walk({{350, 520}});
                }},
               {"stage2_fail2",
                [](Autoplayer& player) {
                    player.walk({{290, 480}, {97, 480}, {97, 560}});
                }}},
});

}  // namespace
