#include "stages/Stage9.h"
#include "tests/support/Playbook.h"

namespace {

// The name is captured by value because the route outlives this call; x is looked up only when the
// route runs.
Route climbDown(const std::string& line) {
    return [line](Autoplayer& player) {
        const float x = Autoplayer::placeOf(*player.game.sprite(line)).x;
        player.walk({{x, 668}, {x, 25}});
    };
}

const Playbook::Entry kStage9({
    .name = "Stage9",
    .scene = Stage9::scene,
    .win = climbDown("stage9_line.png"),
    .losses = {{"stage9_fail1", climbDown("stage9_line_broken.png")}},
    .draws = 4,
});

}  // namespace
