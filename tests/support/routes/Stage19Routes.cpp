/*
 * Plays stage 19 with routes that share their start and differ in the waypoints given to
 * getOffAnd.
 */
#include "stages/Stage19.h"
#include "tests/support/Playbook.h"

namespace {

/// Gets off the bus, and walks on by these points.
Route getOffAnd(std::vector<engine::Vec2> waypoints) {
    // The waypoints are captured by copy, because the route runs after getOffAnd has returned.
    return [waypoints](Autoplayer& player) {
        // Until the stick takes touches, a walk could not steer him.
        player.waitUntil([&] { return player.stage().stick().isTouchEnable(); });
        player.walk({{238, 115}});
        player.walk(waypoints);
    };
}

const Playbook::Entry kStage19({
    .name = "Stage19",
    .scene = Stage19::scene,
    .win = getOffAnd({{280, 142}, {465, 142}}),
    .losses = {{"stage17_fail1", getOffAnd({{30, 140}, {30, 250}})},
               {"stage19_fail2", getOffAnd({{465, 110}})}},
});

}  // namespace
