#pragma once

/// The few calls that lead from the lower layers up to the screens. Its source file also holds the
/// operations of VQEnvironment that do, and is the only one that includes upward.
namespace ScreenDispatch {

void openLoadingScene();
void openRanking();

// Each of these does nothing unless its screen is in front.

void startLoading();
void refreshStoreCoins();
void grantInstallOffer();

}  // namespace ScreenDispatch
