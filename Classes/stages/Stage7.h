#pragma once

#include "stages/BonusCoin.h"
#include "stages/GuardedStage.h"

/// The outer wall: keep off its live wires, bounce over its low end, and tap the prisoner in mid-air to land
/// him on his feet.
class Stage7 final : public Stage<Stage7, GuardedStage> {
    void init() override;
    void play() override;
    void addDoneLayer();

    void jumpAction();
    void onTouchesBegan(engine::Vec2 point);
    void jumpActionCallBack();
    void showLanding();
    void nextBtnCallBack();

    Prop* lowWall_ = nullptr;
    BonusCoin* coin_ = nullptr;
    engine::Sprite* tapHand_ = nullptr;
    engine::Node* doneLayer_ = nullptr;
    bool tapped_ = false;
};
