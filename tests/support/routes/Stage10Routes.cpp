/*
 * Plays stage 10 to its win and its losses. The win and two of the losses share raceToSwitch and
 * part ways only after it.
 */
#include "stages/Stage10.h"
#include "tests/support/Playbook.h"

namespace {

/// Passes to the left of the first crusher, wherever it stands.
void raceToSwitch(Autoplayer& player) {
    player.walk({{386, 250}, {386, 540}, {424, 618}});
}

void blastAndLeave(Autoplayer& player) {
    raceToSwitch(player);
    player.walk({{350, 606}, {230, 606}, {205, 600}, {80, 600}, {55, 640}});
}

void walkIntoStone(Autoplayer& player) {
    raceToSwitch(player);
    player.walk({{310, 606}, {310, 680}});
}

void standOnCrusher(Autoplayer& player) {
    // Read before the run starts. At least one sprite must have this picture, since the first is
    // used unchecked.
    const engine::Vec2 housing = Autoplayer::placeOf(*player.game.sprites("stage10_obstacle_bg.png").front());
    raceToSwitch(player);
    // Aims 30 above the housing's place: (100, 500) gives (100, 530).
    player.walk({housing + engine::Vec2{0, 30}});
}

const Playbook::Entry kStage10({
    .name = "Stage10",
    .scene = Stage10::scene,
    .win = blastAndLeave,
    .losses = {{"stage10_fail1",
                [](Autoplayer& player) {
                    player.walk({{430, 140}});
                }},
               {"stage10_fail2", walkIntoStone},
               {"stage4_fail2", standOnCrusher}},
    .draws = 2,
});

}  // namespace
