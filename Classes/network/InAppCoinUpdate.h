#pragma once

#include "network/CoinProcedures.h"

/// Credits the coin packs that the host has sold, and tells the player how each went.
class InAppCoinUpdate final : private Sp_A_MorvaneUpdateCoinInAppDelegate {
public:
    /// Never retried: the protocol could credit a pack twice.
    void execute(const std::string& memberId, const std::string& productId) {
        procedure_.execute(memberId, productId);
    }

private:
    void onSp_A_MorvaneUpdateCoinInAppSuccess(int inAppCoin) override;
    void onSp_A_MorvaneUpdateCoinInAppFail(int code) override;

    Sp_A_MorvaneUpdateCoinInApp procedure_{this};
};
