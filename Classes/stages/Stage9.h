#pragma once

#include <array>

#include "Main/VQCCLayer.h"

/// The descent: four lines hang down the cliff, and only one of them, drawn by lot, reaches the ground.
class Stage9 final : public Stage<Stage9> {
    void init() override;
    void play() override;
    void giveClimbingOutline();
    void hangLines();
    void setClimbing(bool climbing);
    /// Shows him from behind, hand over hand.
    void playerBack();

    /// From left to right.
    std::array<engine::Sprite*, 4> lines_{};
    engine::Sprite* intactLine_ = nullptr;
};
