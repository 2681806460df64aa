#pragma once

#include "Main/VQCCLayer.h"

/// The harbour, where the run forks: one house leads to building a ship, the other to fishing.
class Stage22 final : public Stage<Stage22> {
    void init() override;
    void play() override;

    /// Lights the house up, and goes down its branch a moment later.
    void enterHouse(engine::Sprite& house, const std::string& litPicture, void (*branch)());
    static void nextStageShip();
    static void nextStageFishing();

    engine::Sprite* shipHouse_ = nullptr;
    engine::Sprite* fishingHouse_ = nullptr;
};
