/*
 * Scripts one win and three losses; the win's middle leg, run on its own, is itself the third
 * loss.
 */
#include "stages/Stage7.h"
#include "tests/support/Playbook.h"

namespace {

void runToTrampoline(Autoplayer& player) {
    player.walk({{300, 125}, {410, 125}});
}

void takeCoinAndVault(Autoplayer& player) {
    player.walk({{88, 272}});
    // The stop at {88, 272} has to come first, since this run without it and the taps ends in
    // stage7_fail3.
    runToTrampoline(player);
    player.wait(0.6s);
    player.game.tap(player.stage().prisoner().sprite);
    player.wait(0.5s);
    player.tap("stage7_btn_next_n.png");
}

void dawdle(Autoplayer& player) {
    player.walk({{150, 130}});
}

void walkIntoWires(Autoplayer& player) {
    player.walk({{180, 330}});
}

const Playbook::Entry kStage7({
    .name = "Stage7",
    .scene = Stage7::scene,
    .win = takeCoinAndVault,
    .losses = {{"stage2_fail1", dawdle}, {"stage7_fail2", walkIntoWires}, {"stage7_fail3", runToTrampoline}},
});

}  // namespace
