#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/HostActivity.h"
#include "framework/Screens.h"

/// Hears the answer to an alert. One that is destroyed first hears nothing.
class VQEnvironmentAlertDelegate {
public:
    virtual void onVQEnvironmentAlertDone(int tag) = 0;
    /// The second button, or the alert was dismissed.
    virtual void onVQEnvironmentAlertCancel(int /*tag*/) {}

protected:
    ~VQEnvironmentAlertDelegate();
};

/// The bridge between the game and its host, and the little state that several screens share.
class VQEnvironment {
public:
    /// The values of IronManLife.
    static constexpr int kLifeSpent = 1;
    static constexpr int kLifeHeld = 2;
    static constexpr auto kMusicKey = "UDKey_IS_BGM";
    static inline float ADS_BANNER_HIGHT = 95;

    static VQEnvironment* getInstance();
    static void releaseInstance();
    void setHost(HostActivity& host) { host_ = &host; }

    // Shared state.

    ScreenCode getCurSceneScreen() const { return curSceneScreen_; }
    void setCurSceneScreen(ScreenCode screen) { curSceneScreen_ = screen; }
    bool getIsShowFail() const { return isShowFail_; }
    void setIsShowFail(bool shown) { isShowFail_ = shown; }
    bool getIsBGM() const { return isBGM_; }
    void setIsBGM(bool on) { isBGM_ = on; }
    bool getIsGetKey() const { return isGetKey_; }
    void setIsGetKey(bool taken) { isGetKey_ = taken; }

    /// Element n - 2 is when stage n, from 2 to 23, was last entered in this run; 0 if it was not.
    std::array<std::int64_t, 22> StageStartTime{};
    /// The armour's extra life.
    int IronManLife = kLifeSpent;
    bool IsShowStartPopup = false;
    /// Set by the lobby. Until then the background leaves sound alone.
    bool IsSoundReady = false;

    /// Starts a run: a blank clock and no key.
    void gameInit();
    /// May run on any thread.
    static void soundPreload();

    // The screen in front.

    void backPressed();
    /// Shows the spinner over the lobby or the store and disables their buttons.
    void showProgress();
    void hideProgress();
    void exit();
    /// Starts the run again.
    void sceneCallStage2();
    /// Opens stage 2 to 23 afresh; 23 is the fishing game.
    void stageContinue(int stageNo);

    // Coins that the host reports.

    void offerCoinUpdate(int coin, const std::string& offerName);
    void inAppCoinUpdate(const std::string& productId);

    // Alerts. Only the delegate of the latest one that wants an answer is kept, and it is answered once. An
    // alert without a delegate leaves it in place, so that news of coins cannot swallow a pending question.

    void showAlertView(const std::string& title, const std::string& message, const std::string& firstButton,
                       const std::string& secondButton = {}, int tag = 0,
                       VQEnvironmentAlertDelegate* delegate = nullptr);
    void alertDone(int tag);
    void alertCancelled(int tag);
    /// For hosts whose alerts make no sound of their own.
    void onVQEnvironmentIOSAlertDone(int tag);
    void onVQEnvironmentIOSAlertCancel(int tag);

    // Calls into the host. The three getters ask only until they have an answer.

    std::string getMemberID();
    std::string getVersion();
    std::string getPackageName();
    /// Goes by the leading digits of the app's version, which count as 0 if there are none.
    bool isOlderThan(int version);
    void showKaKao() { host_->share(); }
    void JniAppExit() { host_->exitApp(); }
    void JniAndroid_M_Authority() { host_->requestPermissions(); }
    bool JniAndroidInit() { return host_->initialise(); }
    void JniAdmobInterstitialLoad() { host_->loadFullScreenAd(); }
    void JniShowFullBanner() { host_->showFullScreenAd(); }
    void JniShowAdBanner(bool show) { host_->showBannerAd(show); }
    void JniShowAndroidMarket(const std::string& packageName) { host_->showMarketPage(packageName); }
    void JniShowAndroidMarketLinkUrl(const std::string& url) { host_->openLink(url); }
    void JniShowOffer(HostActivity::Offer type) { host_->showOffer(type); }
    /// Never while a stage is in front.
    void JniOfferWallPointCheck();
    void JniShowInApp(int pack) { host_->buyCoinPack(pack); }
    void JniInstallCheck(const std::string& packageName) { host_->checkInstalled(packageName); }
    void JniInstallAppStart(const std::string& packageName) { host_->startApp(packageName); }
    void JniShowNoticeWeb() { host_->showNoticePage(); }

private:
    friend class VQEnvironmentAlertDelegate;
    struct CoinCredits;

    CoinCredits& coinCredits();

    HostActivity* host_ = nullptr;
    ScreenCode curSceneScreen_ = SCREEN_LOBBY_MAIN;
    bool isShowFail_ = false;
    bool isBGM_ = true;
    bool isGetKey_ = false;
    VQEnvironmentAlertDelegate* alertDelegate_ = nullptr;
    std::string cachedMemberID_;
    std::string cachedVersion_;
    std::string cachedPackageName_;
    /// Shared only so that its type can stay unknown down here.
    std::shared_ptr<CoinCredits> coinCredits_;
};
