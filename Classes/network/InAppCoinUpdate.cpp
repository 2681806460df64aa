#include "network/InAppCoinUpdate.h"

#include <fmt/core.h>

#include "framework/ScreenDispatch.h"
#include "framework/VQEnvironment.h"
#include "framework/VQUtils.h"

void InAppCoinUpdate::onSp_A_MorvaneUpdateCoinInAppSuccess(int inAppCoin) {
    VQEnvironment::getInstance()->hideProgress();
    VQEnvironment::getInstance()->showAlertView("", fmt::format("결제완료\n{}코인 획득.", inAppCoin), "확인");
    ScreenDispatch::refreshStoreCoins();
}

void InAppCoinUpdate::onSp_A_MorvaneUpdateCoinInAppFail(int) {
    VQEnvironment::getInstance()->hideProgress();
    VQUtils::showToast(kNetworkErrorText);
}
