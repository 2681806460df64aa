/*
 * Plays the stage through fixed points: the win walks to {60, 440}, taps the same talk picture
 * twice and then walks on, while the first loss gives no input at all.
 */
#include "stages/Stage5.h"
#include "tests/support/Playbook.h"

namespace {

void loseShacklesAndLeave(Autoplayer& player) {
    player.walk({{300, 380}, {200, 440}, {60, 440}});
    player.tap("images/game_talk_next.png");
    player.tap("images/game_talk_next.png");
    player.walk({{140, 500}, {370, 525}, {380, 690}});
}

const Playbook::Entry kStage5({
    .name = "Stage5",
    .scene = Stage5::scene,
    .win = loseShacklesAndLeave,
    .losses = {{"stage2_fail1", [](Autoplayer&) {}},
               {"stage5_fail2",
                [](Autoplayer& player) {
                    player.walk({{380, 600}});
                }}},
});

}  // namespace
