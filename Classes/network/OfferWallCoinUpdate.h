#pragma once

#include <list>

#include "network/CoinProcedures.h"

/// Credits the coins earned with videos and on partners' offerwalls. It says nothing of a failure.
class OfferWallCoinUpdate {
public:
    void coinUpdate(int coin, const std::string& offerName);

private:
    /// Credits may overlap, so each keeps its own announcement.
    struct Credit final : Sp_A_MorvaneUpdateCoinDelegate {
        void onSp_A_MorvaneUpdateCoinSuccess(int tag) override;
        void onSp_A_MorvaneUpdateCoinFail(int, int) override { answered = true; }

        std::string announcement;
        bool answered = false;
        Sp_A_MorvaneUpdateCoin procedure{this};
    };

    std::list<Credit> credits_;
};
