/*
 * Ties the game to the application's life cycle. The constructor gives VQEnvironment its host,
 * launching settles the metrics and the music setting before the first scene opens, and the
 * background and foreground calls stop and restart animation and sound.
 */
#include "framework/GameApp.h"

#include "engine/core/Reclaimer.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "framework/AppManager.h"
#include "framework/ScreenDispatch.h"
#include "framework/VQEnvironment.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {
/// Frames up to this many times as high as wide get the lower banner.
constexpr float kShortFrame = 1.67f;
constexpr float kBanner = 95;
constexpr float kLowBanner = 85;
}  // namespace

GameApp::GameApp(HostActivity& host) {
    VQEnvironment::getInstance()->setHost(host);
}

GameApp::~GameApp() {
    HttpClient::instance().abandonAll();
    // What the game let go of is freed before it ends, not while the process takes its statics down.
    Reclaimer::instance().settle();
    VQEnvironment::releaseInstance();
}

void GameApp::didFinishLaunching() {
    View& view = Director::instance().openView("Morvane");
    AppManager& metrics = *AppManager::getInstance();
    // Comes first, because isFixedWidth() and the banner choice below both read the frame size
    // stored here.
    metrics.measure(view.frameSize());
    view.setDesignResolution(
        {metrics.designWidth, metrics.designHeight},
        metrics.isFixedWidth() ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
    // A 1000 by 1600 frame gives 1.6 and the 85 banner; 1080 by 1920 gives 1.78 and 95. Layouts
    // read this through screen::banner(), so it is set before any scene is built.
    VQEnvironment::ADS_BANNER_HIGHT =
        metrics.frameHeight / metrics.frameWidth <= kShortFrame ? kLowBanner : kBanner;
    VQEnvironment::getInstance()->setIsBGM(Preferences::instance().getBool(VQEnvironment::kMusicKey, true));
    ScreenDispatch::openLoadingScene();
}

void GameApp::didEnterBackground() {
    Director::instance().setAnimating(false);
    // Animation stops in any case; only the sound calls depend on the sound being ready.
    if (!VQEnvironment::getInstance()->IsSoundReady) return;
    if (VQUtils::isBackgroundMusicPlaying()) VQUtils::pauseBackgroundMusic();
    VQUtils::pauseAllEffects();
}

void GameApp::willEnterForeground() {
    Director::instance().setAnimating(true);
    VQEnvironment* environment = VQEnvironment::getInstance();
    if (environment->IsSoundReady) {
        VQUtils::resumeBackgroundMusic();
        VQUtils::resumeAllEffects();
    }
    environment->JniOfferWallPointCheck();
}
