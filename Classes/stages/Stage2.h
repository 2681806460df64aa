#pragma once

#include "stages/GuardedStage.h"

/// The cell block, where every run begins: outrun two cops, and snatch the key that stage 4 will ask for.
class Stage2 final : public Stage<Stage2, GuardedStage> {
    void init() override;
    void play() override;
    void showKey();
    void takeKey();

    engine::Sprite* key_ = nullptr;
    engine::Sprite* keyFlash_ = nullptr;
    Prop* guardsRoom_ = nullptr;
};
