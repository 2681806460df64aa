/*
 * Passes the host's calls straight on, without queueing: starting to load and the install grant go
 * to ScreenDispatch, the others to the VQEnvironment singleton.
 */
#include "framework/NativeEntryPoints.h"

#include "framework/ScreenDispatch.h"
#include "framework/VQEnvironment.h"

void NativeJniEngineStart() {
    ScreenDispatch::startLoading();
}

// The tag is how a receiver knows its own alert: VQCCLayer, for one, ignores an answer whose tag
// is not kStopAlert.
void NativeJniAlertDialogDone(int tag) {
    VQEnvironment::getInstance()->alertDone(tag);
}

void NativeJniAlertDialogCancel(int tag) {
    VQEnvironment::getInstance()->alertCancelled(tag);
}

void NativeJniOfferCoinUpdate(int coin, const std::string& offerName) {
    VQEnvironment::getInstance()->offerCoinUpdate(coin, offerName);
}

void NativeJniInAppCoinUpdate(const std::string& productId) {
    VQEnvironment::getInstance()->inAppCoinUpdate(productId);
}

void NativeJniInAppShowProgress() {
    VQEnvironment::getInstance()->showProgress();
}

void NativeJniInAppHideProgress() {
    VQEnvironment::getInstance()->hideProgress();
}

void NativeJniOnBackPressed() {
    VQEnvironment::getInstance()->backPressed();
}

void NativeJniInstallCheckCoinUpdate() {
    ScreenDispatch::grantInstallOffer();
}
