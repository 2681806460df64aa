#pragma once

#include "Main/VQCCLayer.h"

/// The coast road: stay on the pavement all the way to the right.
class Stage20 final : public Stage<Stage20> {
    struct Lane;

    void init() override;
    void play() override;
    void addTraffic(const Lane& lane);
};
