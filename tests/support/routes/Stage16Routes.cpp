/*
 * Plays stage 16, where the same run down the middle wins or loses by its timing alone.
 */
#include "stages/Stage16.h"
#include "tests/support/Playbook.h"

namespace {

void runAsTheWallsPart(Autoplayer& player) {
    const engine::Sprite* wall = player.game.sprite("images/game/stage16_left.png");
    // What is left between the wall's inner edge and x 240: a wall at 20 that is 200 wide leaves
    // 20.
    const auto halfGap = [&] { return 240 - Autoplayer::placeOf(*wall).x - wall->width(); };
    player.walk({{240, 595}});
    // The gap must close first, so that the next wait catches it just opening.
    player.waitUntil([&] { return halfGap() < 10; });
    player.waitUntil([&] { return halfGap() > 30; });
    // No thumb is quicker than this.
    player.wait(0.3s);
    player.walk({{240, 30}});
}

void runAtOnce(Autoplayer& player) {
    player.walk({{240, 30}});
}

const Playbook::Entry kStage16({
    .name = "Stage16",
    .scene = Stage16::scene,
    .win = runAsTheWallsPart,
    .losses = {{"stage16_fail1", runAtOnce}},
});

}  // namespace
