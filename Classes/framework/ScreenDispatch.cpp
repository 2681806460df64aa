#include "framework/ScreenDispatch.h"

#include "engine/scene/Director.h"
#include "framework/Spinner.h"
#include "framework/VQEnvironment.h"
#include "network/InAppCoinUpdate.h"
#include "network/OfferWallCoinUpdate.h"
#include "stages/Stage10.h"
#include "stages/Stage11.h"
#include "stages/Stage12.h"
#include "stages/Stage13.h"
#include "stages/Stage2.h"
#include "stages/Stage3.h"
#include "stages/Stage4.h"
#include "stages/Stage5.h"

using namespace engine;

namespace {

constexpr float kReplayFadeSeconds = 1;

template <class Screen>
Screen* find(int tag) {
    const Scene* scene = Director::instance().runningScene();
    return scene ? scene->child<Screen>(tag) : nullptr;
}

Scene* stageScene(int stageNo) {
    switch (stageNo) {
        case 2: return Stage2::scene();
        case 10: return Stage10::scene();
        case 11: return Stage11::scene();
        case 12: return Stage12::scene();
        case 13: return Stage13::scene();
        case 3: return Stage3::scene();
        case 4: return Stage4::scene();
        case 5: return Stage5::scene();
        default: return nullptr;
    }
}

/// Switches the buttons of the screen in front, and returns the layer that carries its spinner, if any.
Node* enableButtons(ScreenCode screen, bool enabled) {
    (void)enabled;
    switch (screen) {
        default: return nullptr;
    }
}

}  // namespace

void ScreenDispatch::openLoadingScene() {
    Director::instance().replaceScene(make<Scene>());
}

void ScreenDispatch::openRanking() {}

void ScreenDispatch::startLoading() {}

// The store.

void ScreenDispatch::refreshStoreCoins() {}

void ScreenDispatch::grantInstallOffer() {}

void VQEnvironment::backPressed() {
    switch (getCurSceneScreen()) {
        case SCREEN_LOBBY_MAIN: return JniAppExit();
        case SCREEN_GAME:
            if (auto* stage = find<VQCCLayer>(TAG_STAGE_LAYER)) stage->btnGameStopCallBack();
            return;
        default: return;
    }
}

void VQEnvironment::showProgress() {
    Node* layer = enableButtons(getCurSceneScreen(), false);
    if (!layer || layer->child(TAG_PROGRESS)) return;
    Spinner* spinner = Spinner::addTo(*layer);
    spinner->setTag(TAG_PROGRESS);
    spinner->setVisible(true);
}

void VQEnvironment::hideProgress() {
    Node* layer = enableButtons(getCurSceneScreen(), true);
    if (Node* spinner = layer ? layer->child(TAG_PROGRESS) : nullptr) spinner->removeFromParent();
}

void VQEnvironment::sceneCallStage2() {
    Director::instance().replaceScene(Stage2::scene(), kReplayFadeSeconds);
}

void VQEnvironment::stageContinue(int stageNo) {
    if (Scene* scene = stageScene(stageNo)) Director::instance().replaceScene(scene);
}

struct VQEnvironment::CoinCredits {
    InAppCoinUpdate purchases;
    OfferWallCoinUpdate offers;
};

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
