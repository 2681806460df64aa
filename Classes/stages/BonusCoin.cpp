/*
 * Spins a coin for ever; the first pickUp hides it, plays a sound and asks the server to credit
 * one coin. A failed request shows a toast and doesn't bring the coin back.
 */
#include "stages/BonusCoin.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQEnvironment.h"
#include "framework/VQUtils.h"

using namespace engine;

BonusCoin::BonusCoin() {
    setPicture("images/game_coin_img.png");
    run(act::forever(act::orbit(2, 360)));
}

void BonusCoin::pickUp() {
    if (!isVisible()) return;
    setVisible(false);
    VQUtils::playEffect(sound::kKeyPickUp);
    DoCoinUpdate(1);
}

void BonusCoin::DoCoinUpdate(int coins) {
    credit_.execute(VQEnvironment::getInstance()->getMemberID(), std::to_string(coins));
}

void BonusCoin::onSp_UpdateOfferCoinFail(int) {
    VQUtils::showToast("인터넷에 연결되어 있어야 코인이 저장됩니다.");
}
