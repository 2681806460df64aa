#pragma once

#include "stages/GuardedStage.h"

/// The laundry: with two cops at his heels the prisoner must pick the one of two ladders that will hold.
class Stage3 final : public Stage<Stage3, GuardedStage> {
    struct Ladder {
        engine::Sprite* sprite = nullptr;
        Prop* outline = nullptr;
    };

    void init() override;
    void addCops();
    Ladder addLadder(const std::string& shape, engine::Vec2 at);
    void play() override;
    void ladderAction();
    void ladderBrokenAction();
    /// `offset` is how far right of the shaft's middle the rungs are.
    void climbDown(const Ladder& ladder, float offset, std::function<void()> then);

    Prop* guardsRoom_ = nullptr;
    Ladder ladder_;
    Ladder ladderBroken_;
};
