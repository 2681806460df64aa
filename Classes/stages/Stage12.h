#pragma once

#include "Main/VQCCLayer.h"

/// The press: run the length of the hall before its two iron walls meet.
class Stage12 final : public Stage<Stage12> {
    void init() override;
    void play() override;
    void onDone() override;
    void onFail(int reason) override;

    std::array<engine::Sprite*, 2> walls_{};
};
