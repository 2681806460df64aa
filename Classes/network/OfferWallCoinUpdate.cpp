#include "network/OfferWallCoinUpdate.h"

#include <fmt/core.h>

#include "framework/ScreenDispatch.h"
#include "framework/VQEnvironment.h"

void OfferWallCoinUpdate::coinUpdate(int coin, const std::string& offerName) {
    credits_.remove_if([](const Credit& credit) { return credit.answered; });
    Credit& credit = credits_.emplace_back();
    credit.announcement = fmt::format("{}\n{}코인 획득.", offerName, coin);
    credit.procedure.execute(VQEnvironment::getInstance()->getMemberID(), std::to_string(coin),
                             Sp_A_MorvaneUpdateCoin::kOfferwall, "0", 0);
}

void OfferWallCoinUpdate::Credit::onSp_A_MorvaneUpdateCoinSuccess(int) {
    answered = true;
    VQEnvironment::getInstance()->showAlertView("", announcement, "확인");
    ScreenDispatch::refreshStoreCoins();
}
