#pragma once

#include "Main/VQCCLayer.h"

/// The ride to the island, during which the run's coins and clear time go to the server. A failed upload
/// holds the ending back until a retry succeeds or the player gives up; a pending one does not.
class Finale : public VQCCLayer, private Sp_A_MorvaneUpdateCoinDelegate {
protected:
    /// What carries the prisoner away, growing smaller with every hop.
    struct Ride {
        const char* picture;
        /// In stage coordinates.
        engine::Vec2 start;
        /// Where the prisoner is in the picture.
        engine::Vec2 seat;
        engine::Vec2 hop;
        double seconds;
    };

    explicit Finale(const Ride& ride) : ride_(ride) {}

private:
    void init() override;
    void onTransitionFinished() override;
    void nextStage() override;
    void addRide();
    void endAfterAMoment();

    void DoCoinUpdate(int coins);
    void onSp_A_MorvaneUpdateCoinSuccess(int tag) override;
    void onSp_A_MorvaneUpdateCoinFail(int code, int tag) override;
    void onVQEnvironmentAlertDone(int tag) override;
    void onVQEnvironmentAlertCancel(int tag) override;

    Ride ride_;
    /// Measured once, so that time spent on a failed upload does not count against the player.
    std::int64_t clearTime_ = 0;
    bool holdNextStage_ = false;
    Sp_A_MorvaneUpdateCoin upload_{this};
};
