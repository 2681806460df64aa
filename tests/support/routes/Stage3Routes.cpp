/*
 * Plays stage 3, where the win and one loss are the same run to different ladders.
 */
#include "stages/Stage3.h"
#include "tests/support/Playbook.h"

namespace {

/// Past the folding table on whichever side that ladder is.
Route runTo(const std::string& picture) {
    return [picture](Autoplayer& player) {
        // Looked up when the route runs, not when it is made, because the ladder's side can vary.
        const engine::Vec2 ladder = Autoplayer::placeOf(*player.game.sprite(picture));
        // A ladder at x 100 is reached by (135, 400), and one at 240 or more by (370, 400).
        const engine::Vec2 corner = ladder.x < 240 ? engine::Vec2{135, 400} : engine::Vec2{370, 400};
        player.walk({corner, ladder});
    };
}

const Playbook::Entry kStage3({
    .name = "Stage3",
    .scene = Stage3::scene,
    .win = runTo("stage3_ladder.png"),
    .losses = {{"stage2_fail1", [](Autoplayer&) {}},
               {"stage2_fail2",
                [](Autoplayer& player) {
                    player.walk({{250, 485}, {97, 485}, {97, 560}});
                }},
               {"stage3_fail3", runTo("stage3_ladder_broken.png")}},
    .draws = 6,
});

}  // namespace
