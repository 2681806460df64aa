#pragma once

#include "Main/VQCCLayer.h"

/// The cliff path: stay on it, trust neither bridge, and push the dead tree over the gap.
class Stage8 final : public Stage<Stage8> {
    void init() override;
    void play() override;
    /// Gives a tree an outline, at whose touch it topples by that angle and is out of the way.
    Prop& plant(engine::Sprite* tree, const std::string& shape, float fallDegrees);

    Prop* chasm_ = nullptr;
    Prop* deadTree_ = nullptr;
};
