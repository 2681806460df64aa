#pragma once

#include <array>

#include "Main/VQCCLayer.h"
#include "stages/Cop.h"

/// The front gate: slip past the patrol and borrow a cap, for the guards let only a colleague through.
class Stage15 final : public Stage<Stage15> {
    /// What the cops make of the prisoner.
    enum class Cover { Unnoticed, Disguised, WavedThrough, Blown };

    struct Officer {
        Cop* cop;
        Prop* outline;
    };

    void init() override;
    void play() override;
    void onFail(int reason) override;

    Officer addOfficer(double frameSeconds, engine::Vec2 post, const std::string& shape, int z);
    void startPatrol(Officer officer);
    static void copFliP(Officer officer);

    bool isCaught() const;
    void takeCap();
    void waveThrough();
    void raiseAlarm();

    /// The two on patrol, then the two at the gate.
    std::array<Officer, 4> officers_{};
    Cover cover_ = Cover::Unnoticed;
};
