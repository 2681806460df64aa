#pragma once

#include "stages/BonusCoin.h"
#include "stages/GuardedStage.h"

/// The gate hall: get round a cop and a ram in the floor to the lock. The key of stage 2 lifts the grating;
/// without it the lock only raises the alarm.
class Stage4 final : public Stage<Stage4, GuardedStage> {
    void init() override;
    void addGate();
    void addObstacle();

    void play() override;
    bool alarmCopsCatchPlayer() const;
    bool obstacleIsDangerous() const;
    void onDone() override;

    void gratingAction();
    void sendCrowd();
    void playerAction();
    void failCopsShow();

    engine::Sprite* grating_ = nullptr;
    engine::Sprite* redBulb_ = nullptr;
    engine::Sprite* obstacle_ = nullptr;
    Prop* obstacleOutline_ = nullptr;
    float obstacleRestY_ = 0;
    BonusCoin* coin_ = nullptr;
    /// Empty until the alarm goes off.
    std::vector<Cop*> alarmCops_;
    std::uint32_t siren_ = 0;
};
