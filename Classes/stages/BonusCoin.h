#pragma once

#include "engine/scene/Sprite.h"
#include "network/CoinProcedures.h"

/// A coin that spins in a stage and is banked on the server when picked up.
class BonusCoin final : public engine::Sprite, private Sp_UpdateOfferCoinDelegate {
public:
    BonusCoin();

    /// Does nothing once the coin is gone.
    void pickUp();

private:
    void DoCoinUpdate(int coins);
    void onSp_UpdateOfferCoinSuccess() override {}
    void onSp_UpdateOfferCoinFail(int code) override;

    Sp_UpdateOfferCoin credit_{this};
};
