#pragma once

#include "Main/VQCCLayer.h"
#include "stages/BonusCoin.h"

/// The bramble maze: find the one way through without a scratch. A coin lies at the end of a detour.
class Stage13 final : public Stage<Stage13> {
    void init() override;
    void play() override;

    BonusCoin* coin_ = nullptr;
};
