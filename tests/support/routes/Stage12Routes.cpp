#include "stages/Stage12.h"
#include "tests/support/Playbook.h"

namespace {

void runStraightDown(Autoplayer& player) {
    // As long as a player needs to see what is happening and to put a thumb down.
    player.wait(0.8s);
    player.walk({{240, 20}});
}

const Playbook::Entry kStage12({
    .name = "Stage12",
    .scene = Stage12::scene,
    .win = runStraightDown,
    .losses = {{"stage12_fail1",
                [](Autoplayer& player) {
                    player.walk({{240, 20}}, 0.5f);
                }}},
});

}  // namespace
