#pragma once

#include "Main/VQCCLayer.h"

/// Inside the bus: get round the seats to the back door before the driver's call runs out.
class Stage18 final : public Stage<Stage18> {
    void init() override;
    void play() override;
    void onDone() override;

    /// The driver's balloon, whose actions are the stage's clock.
    engine::Sprite* busTalk_ = nullptr;
};
