/*
 * Plays stage 11 by keeping to two upright aisles and one crossing between them. walkByAisles
 * finds the way for both the levers and the jets. The win pulls levers 1 to 5 in order and then
 * runs for the exit; the same run with no lever pulled is one of the losses.
 */
#include "tests/support/routes/Stage11Routes.h"

#include "framework/Sounds.h"
#include "stages/Stage11.h"
#include "tests/support/Playbook.h"

using engine::Vec2;

namespace {

/// The aisles on either side of the middle lever, and the one that joins them above it.
constexpr float kLeftAisle = 160;
constexpr float kRightAisle = 315;
constexpr float kCrossAisle = 620;
constexpr Vec2 kAboveJets{240, 400};

// The stage is split at x 240, and a place exactly on the line belongs to the left aisle.
float aisleNear(Vec2 place) {
    return place.x <= 240 ? kLeftAisle : kRightAisle;
}

// Ends in the aisle at the target's height, not at the target itself. From (300, 500) to (100,
// 200) he passes (315, 500), (315, 620) and (160, 620), and stops at (160, 200).
void walkByAisles(Autoplayer& player, Vec2 target) {
    const float from = aisleNear(player.position());
    const float to = aisleNear(target);
    player.walk({{from, player.position().y}});
    if (from != to) player.walk({{from, kCrossAisle}, {to, kCrossAisle}});
    player.walk({{to, target.y}});
}

void goAboveJets(Autoplayer& player) {
    walkByAisles(player, {player.position().x, kAboveJets.y});
    player.walk({kAboveJets});
}

void standBetweenJets(Autoplayer& player) {
    goAboveJets(player);
    player.walk({{240, 300}});
}

void walkIntoStone(Autoplayer& player) {
    player.walk({{kLeftAisle, 680}, {kLeftAisle, 500}, {20, 500}, {20, 380}});
    player.walk({{20, 300}}, 0.5f);
}

void pullInOrderAndLeave(Autoplayer& player) {
    stage11::pull(player, {1, 2, 3, 4, 5});
    stage11::runForExit(player);
}

const Playbook::Entry kStage11({
    .name = "Stage11",
    .scene = Stage11::scene,
    .win = pullInOrderAndLeave,
    .losses = {{"stage11_fail1", standBetweenJets},
               {"stage10_fail2", walkIntoStone},
               {"stage11_fail3", stage11::runForExit}},
    .draws = 3,
});

}  // namespace

void stage11::pull(Autoplayer& player, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        const Vec2 label =
            Autoplayer::placeOf(*player.game.sprite(fmt::format("stage11_switch_{}.png", number)));
        // At this height his feet clear the label and catch the knob.
        const Vec2 knob = label + Vec2{-30, 64};
        walkByAisles(player, knob);

        const auto pulls = [&] { return player.game.heard(sound::kDynamiteSwitch); };
        // Earlier pulls have been heard too, so only a rise above this count shows that this lever
        // gave.
        const int before = pulls();
        const Vec2 aisle = player.position();
        // He already stands at the knob's height, so the push goes sideways.
        const Vec2 way = knob - aisle;
        const auto gave = [&] { return pulls() > before; };
        // The time is what the distance takes: 80 at a speed of 160 is half a second.
        player.push(way, gave, Seconds(way.length() / player.speed()));
        player.walk({aisle});
    }
}

void stage11::runForExit(Autoplayer& player) {
    goAboveJets(player);
    // The flame switches between two pictures, so the second is looked up when the first is not
    // there.
    const auto flame = [&] {
        const engine::Sprite* first = player.game.sprite("stage11_fire_2_0.png");
        return (first ? first : player.game.sprite("stage11_fire_2_1.png"))->scale().x;
    };
    // Waiting for a tall flame first means that the run starts as a low phase begins, not near the
    // end of one.
    player.waitUntil([&] { return flame() > 0.9f; });
    player.waitUntil([&] { return flame() < 0.3f; });
    player.walk({{240, 20}});
}
