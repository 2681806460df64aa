/*
 * Switches a guard between two-frame leg animations and, independently of them, replaces the one
 * move that carries him.
 */
#include "stages/Cop.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"

using namespace engine;

Cop::Cop(int kind, double frameSeconds) : kind_(kind), frameSeconds_(frameSeconds) {
    walk();
}

void Cop::go(ActionRef move) {
    halt();
    move_ = run(std::move(move));
}

void Cop::animate(int secondFrame) {
    // Asking for the gait he already has ends here, so the loop is not restarted from its first
    // frame.
    if (std::exchange(secondFrame_, secondFrame) == secondFrame) return;
    const auto frame = [this](int number) { return fmt::format("game_cop{}_{}.png", kind_, number); };
    setPicture(frame(0));
    stop(animation_);
    animation_ = run(act::forever(act::animate({frame(0), frame(secondFrame)}, frameSeconds_)));
}
