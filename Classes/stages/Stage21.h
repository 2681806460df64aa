#pragma once

#include "Main/VQCCLayer.h"
#include "stages/BonusCoin.h"

/// The shore: round the creek with dry feet, past a crab and some seaweed that lie in wait unseen.
class Stage21 final : public Stage<Stage21> {
    void init() override;
    void play() override;

    engine::Sprite* crab_ = nullptr;
    engine::Sprite* seaweed_ = nullptr;
    BonusCoin* coin_ = nullptr;
};
