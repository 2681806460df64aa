/*
 * Walks the maze of stage 13 square by square. The way is cut at kFork, and fetchCoin ends where
 * it began, so it can be put between the other two legs or left out.
 */
#include "tests/support/routes/Stage13Routes.h"

#include "stages/Stage13.h"
#include "tests/support/Playbook.h"

namespace {

/// The middle of a square of the maze, counted from its top left.
constexpr engine::Vec2 square(float column, float row) {
    // Rows are counted downwards while y grows upwards, hence the minus: square(3, 5) is (279,
    // 270).
    return {45 + 78 * column, 690 - 84 * row};
}

constexpr engine::Vec2 kFork = square(3, 5);

void walkThrough(Autoplayer& player) {
    stage13::walkToFork(player);
    stage13::walkFromForkToExit(player);
}

const Playbook::Entry kStage13({
    .name = "Stage13",
    .scene = Stage13::scene,
    .win = walkThrough,
    .losses = {{"stage13_fail1", [](Autoplayer& player) { player.walk({square(0, 8)}); }}},
});

}  // namespace

void stage13::walkToFork(Autoplayer& player) {
    player.walk({square(2, 0), square(2, 1), square(4, 1), square(4, 3), square(1, 3), square(1, 5), kFork});
}

void stage13::fetchCoin(Autoplayer& player) {
    player.walk({square(4, 5), square(4, 7), square(5, 7), square(5, 6)});
    player.walk({square(5, 7), square(4, 7), square(4, 5), kFork});
}

void stage13::walkFromForkToExit(Autoplayer& player) {
    player.walk({square(3, 7), square(2, 7), square(2, 8)});
}
