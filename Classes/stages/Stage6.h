#pragma once

#include "stages/GuardedStage.h"

/// The exercise yard: wind round two gratings ahead of a cop on his round, and mind what the dog has left.
class Stage6 final : public Stage<Stage6, GuardedStage> {
    void init() override;
    void play() override;
    void onFail(int reason) override;
    void addGrating(const std::string& name, engine::Vec2 at);
    /// Sends the cop on his one round.
    void copAction();

    Cop* cop_ = nullptr;
    engine::Sprite* exitWall_ = nullptr;
    std::vector<Prop*> droppings_;
    bool patrolling_ = false;
};
