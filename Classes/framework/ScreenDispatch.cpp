/*
 * Leads from the screen code kept in VQEnvironment to the layer that should act, and passes on
 * back-key presses, spinner requests and news of coins. The code says which action is meant, while
 * the layer itself is looked up by tag and type in the running scene, so a request whose layer is
 * not there does nothing. Opening a scene or a stage needs no such lookup and goes straight to the
 * Director. Coins reported by the host go to a pair of updaters that is built on first use.
 */
#include "framework/ScreenDispatch.h"

#include "engine/scene/Director.h"
#include "framework/Spinner.h"
#include "framework/VQEnvironment.h"
#include "network/InAppCoinUpdate.h"
#include "network/OfferWallCoinUpdate.h"
#include "scenes/IntroScene.h"
#include "scenes/MainScene.h"
#include "scenes/RankingScene.h"
#include "scenes/StoreScene.h"
#include "stages/Stage10.h"
#include "stages/Stage11.h"
#include "stages/Stage12.h"
#include "stages/Stage13.h"
#include "stages/Stage14.h"
#include "stages/Stage15.h"
#include "stages/Stage16.h"
#include "stages/Stage17.h"
#include "stages/Stage18.h"
#include "stages/Stage19.h"
#include "stages/Stage2.h"
#include "stages/Stage20.h"
#include "stages/Stage21.h"
#include "stages/Stage22.h"
#include "stages/Stage23_fishing.h"
#include "stages/Stage3.h"
#include "stages/Stage4.h"
#include "stages/Stage5.h"
#include "stages/Stage6.h"
#include "stages/Stage7.h"
#include "stages/Stage8.h"
#include "stages/Stage9.h"

using namespace engine;

namespace {

// Only the restart at stage 2 uses this; stageContinue passes no duration.
constexpr float kReplayFadeSeconds = 1;

/// The stages that can be failed, and so opened again, by number.
constexpr int kFirstStage = 2;
// The index is the stage number less kFirstStage, so the order must have no gaps: Stage5 stands at
// 3 and Stage23_fishing at 21.
constexpr Scene* (*kStages[])() = {
    Stage2::scene,  Stage3::scene,  Stage4::scene,  Stage5::scene,         Stage6::scene,  Stage7::scene,
    Stage8::scene,  Stage9::scene,  Stage10::scene, Stage11::scene,        Stage12::scene, Stage13::scene,
    Stage14::scene, Stage15::scene, Stage16::scene, Stage17::scene,        Stage18::scene, Stage19::scene,
    Stage20::scene, Stage21::scene, Stage22::scene, Stage23_fishing::scene};

// Null if no scene is running or the tag finds nothing, so callers test the result before they use
// it.
template <class Screen>
Screen* find(int tag) {
    const Scene* scene = Director::instance().runningScene();
    return scene ? scene->child<Screen>(tag) : nullptr;
}

/// The overlay that the screen code names, if it is open.
StoreOverlay* storeOverlay(ScreenCode screen) {
    const auto* store = find<StoreScene>(TAG_STORE_SCENE);
    if (!store) return nullptr;
    if (screen == SCREEN_STORE_OFFER) return store->offerLayer;
    return screen == SCREEN_STORE_INAPP ? store->inAppLayer : nullptr;
}

// Returns the store's layer even when the buttons switched were those of an overlay. The spinner
// thus hangs on the store, where hideProgress still finds it if the overlay has closed in the
// meantime.
Node* enableStoreButtons(ScreenCode screen, bool enabled) {
    // Generic, because the store and its overlays differ in type. It accepts null, so neither
    // lookup below needs a test of its own.
    const auto enable = [enabled](auto* front) {
        if (front) enabled ? front->buttonEnable() : front->buttonDisable();
    };
    auto* store = find<StoreScene>(TAG_STORE_SCENE);
    screen == SCREEN_STORE ? enable(store) : enable(storeOverlay(screen));
    return store;
}

/// Switches the buttons of the screen in front, and returns the layer that carries its spinner, if any.
Node* enableButtons(ScreenCode screen, bool enabled) {
    auto* lobby = find<MainScene>(TAG_MAIN_SCENE);
    switch (screen) {
        case SCREEN_LOBBY_MAIN:
            if (lobby) enabled ? lobby->buttonEnable() : lobby->buttonDisable();
            return lobby;
        case SCREEN_LOBBY_CONFIG:
            if (lobby) enabled ? lobby->buttonEnableConfig() : lobby->buttonDisableConfig();
            return lobby;
        case SCREEN_STORE:
        case SCREEN_STORE_OFFER:
        case SCREEN_STORE_INAPP: return enableStoreButtons(screen, enabled);
        // With no layer to carry a spinner, showProgress and hideProgress leave such a screen
        // alone, SCREEN_GAME for example.
        default: return nullptr;
    }
}

}  // namespace

void ScreenDispatch::openLoadingScene() {
    Director::instance().replaceScene(IntroScene::createScene());
}

void ScreenDispatch::openRanking() {
    Director::instance().replaceScene(RankingScene::createScene());
}

void ScreenDispatch::startLoading() {
    if (auto* intro = find<IntroScene>(TAG_INTRO_SCENE)) intro->initStart();
}

void ScreenDispatch::refreshStoreCoins() {
    if (auto* store = find<StoreScene>(TAG_STORE_SCENE)) store->updateCoin();
}

void ScreenDispatch::grantInstallOffer() {
    if (VQEnvironment::getInstance()->getCurSceneScreen() != SCREEN_OFFERWALL) return;
    const auto* store = find<StoreScene>(TAG_STORE_SCENE);
    // The offer wall hangs two levels below the store's layer, and each link is tested before the
    // next is followed.
    if (store && store->offerLayer && store->offerLayer->offerwall) {
        store->offerLayer->offerwall->DoVQOfferwallCoinUpdate();
    }
}

// The screen code has to decide, since what is in the scene does not: while the offers are open
// the store's layer is there too, yet only the overlay may close. Codes without a case, such as
// SCREEN_OFFERWALL and SCREEN_ENDING, ignore the key.
void VQEnvironment::backPressed() {
    switch (getCurSceneScreen()) {
        case SCREEN_LOBBY_MAIN: return JniAppExit();
        case SCREEN_LOBBY_PROFILE:
            if (auto* lobby = find<MainScene>(TAG_MAIN_SCENE)) lobby->showMain();
            return;
        case SCREEN_LOBBY_CONFIG:
            if (auto* lobby = find<MainScene>(TAG_MAIN_SCENE)) lobby->configCloseCallBack();
            return;
        case SCREEN_START_IMAGE_AD:
            // The lobby can be there without its popup, so both are tested.
            if (auto* lobby = find<MainScene>(TAG_MAIN_SCENE); lobby && lobby->startPopup()) {
                lobby->startPopup()->closeBtnCallBack();
            }
            return;
        case SCREEN_RANKING:
            if (auto* ranking = find<RankingScene>(TAG_RANKING_SCENE)) ranking->backCallBack();
            return;
        case SCREEN_GAME:
            if (auto* stage = find<VQCCLayer>(TAG_STAGE_LAYER)) stage->btnGameStopCallBack();
            return;
        case SCREEN_STORE:
            if (auto* store = find<StoreScene>(TAG_STORE_SCENE)) store->backCallBack();
            return;
        case SCREEN_STORE_OFFER:
        case SCREEN_STORE_INAPP:
            if (auto* overlay = storeOverlay(getCurSceneScreen())) overlay->btnCloseCallBack();
            return;
        case SCREEN_STORE_WHOAMI:
            if (auto* store = find<StoreScene>(TAG_STORE_SCENE)) store->whoAmICloseCallBack();
            return;
        default: return;
    }
}

void VQEnvironment::showProgress() {
    Node* layer = enableButtons(getCurSceneScreen(), false);
    // Calls are not counted. A second one disables the buttons again but adds no second spinner,
    // so a single hideProgress on the same screen ends the wait.
    if (!layer || layer->child(TAG_PROGRESS)) return;
    Spinner* spinner = Spinner::addTo(*layer);
    spinner->setTag(TAG_PROGRESS);
    // Spinner::addTo leaves it hidden.
    spinner->setVisible(true);
}

void VQEnvironment::hideProgress() {
    // The buttons are enabled whether or not a spinner is found.
    Node* layer = enableButtons(getCurSceneScreen(), true);
    if (Node* spinner = layer ? layer->child(TAG_PROGRESS) : nullptr) spinner->removeFromParent();
}

void VQEnvironment::sceneCallStage2() {
    Director::instance().replaceScene(Stage2::scene(), kReplayFadeSeconds);
}

void VQEnvironment::stageContinue(int stageNo) {
    const int index = stageNo - kFirstStage;
    // std::ssize is signed, so a negative index compares correctly. Stage 1 gives -1 and stage 24
    // gives 22; both fail the test and the scene stays as it is.
    if (index >= 0 && index < std::ssize(kStages)) Director::instance().replaceScene(kStages[index]());
}

// Defined here, where both updaters are known. The class only declares it, which keeps the network
// headers out of its own.
struct VQEnvironment::CoinCredits {
    InAppCoinUpdate purchases;
    OfferWallCoinUpdate offers;
};

// The shared_ptr takes its deleter here, where the type is complete, so VQEnvironment can be
// destroyed in a source file that knows only the declaration. A unique_ptr would need the full
// type there.
VQEnvironment::CoinCredits& VQEnvironment::coinCredits() {
    if (!coinCredits_) coinCredits_ = std::make_shared<CoinCredits>();
    return *coinCredits_;
}

void VQEnvironment::offerCoinUpdate(int coin, const std::string& offerName) {
    coinCredits().offers.coinUpdate(coin, offerName);
}

void VQEnvironment::inAppCoinUpdate(const std::string& productId) {
    coinCredits().purchases.execute(getMemberID(), productId);
}
