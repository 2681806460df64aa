#pragma once

#include <string>

// What the host may tell the game. Each acts on the scene at once, so call them on the main thread; each
// does nothing when its target is not there.

/// The permissions have been answered, and loading may begin.
void NativeJniEngineStart();
void NativeJniAlertDialogDone(int tag);
void NativeJniAlertDialogCancel(int tag);
void NativeJniOfferCoinUpdate(int coin, const std::string& offerName);
/// A purchase is complete. The spinner goes once the server has answered.
void NativeJniInAppCoinUpdate(const std::string& productId);
void NativeJniInAppShowProgress();
void NativeJniInAppHideProgress();
void NativeJniOnBackPressed();
/// The app of the last install check is there.
void NativeJniInstallCheckCoinUpdate();
