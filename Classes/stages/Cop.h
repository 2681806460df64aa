#pragma once

#include "engine/scene/Sprite.h"

/// The figure of a guard, of kind 1 or 2. He faces left unless flipped.
class Cop final : public engine::Sprite {
public:
    Cop(int kind, double frameSeconds);
    /// Made walking on the spot.
    static Cop* create(int kind, double frameSeconds = 0.1) { return engine::make<Cop>(kind, frameSeconds); }

    void standStill() { animate(2); }
    void walk() { animate(1); }
    /// The pace of his legs from the next change of gait on.
    void setFrameSeconds(double frameSeconds) { frameSeconds_ = frameSeconds; }

    /// Runs a move in place of the one before it.
    void go(engine::ActionRef move);
    /// Ends the move; the legs go on.
    void halt() { stop(move_); }

private:
    void animate(int secondFrame);

    int kind_;
    double frameSeconds_;
    int secondFrame_ = 0;
    engine::ActionRef animation_;
    engine::ActionRef move_;
};
