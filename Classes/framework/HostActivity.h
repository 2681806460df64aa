#pragma once

#include <string>

/// What the game asks of the platform around it. Answers come back through NativeEntryPoints.h, on the
/// main thread and never from inside the call.
class HostActivity {
public:
    enum class Offer { PartnerOfferwall = 0, RewardedVideo = 1 };

    virtual ~HostActivity() = default;

    virtual std::string getMemberID() = 0;
    /// An integer in decimal.
    virtual std::string getVersion() = 0;
    virtual std::string getPackageName() = 0;

    /// Answered with NativeJniEngineStart.
    virtual void requestPermissions() = 0;
    /// Whether the platform's side is ready.
    virtual bool initialise() = 0;
    virtual void exitApp() = 0;

    /// An empty second button is left out. Answered with NativeJniAlertDialogDone or ...Cancel.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::string& firstButton, const std::string& secondButton, int tag) = 0;

    virtual void loadFullScreenAd() = 0;
    virtual void showFullScreenAd() = 0;
    virtual void showBannerAd(bool shown) = 0;

    /// What is earned comes back through NativeJniOfferCoinUpdate.
    virtual void showOffer(Offer offer) = 0;
    virtual void checkOfferwallPoints() = 0;
    /// Packs are numbered 0 to 4. Answered through the NativeJniInApp entry points.
    virtual void buyCoinPack(int pack) = 0;
    /// An app that is there is reported through NativeJniInstallCheckCoinUpdate.
    virtual void checkInstalled(const std::string& packageName) = 0;
    virtual void startApp(const std::string& packageName) = 0;

    virtual void showMarketPage(const std::string& packageName) = 0;
    virtual void openLink(const std::string& url) = 0;
    virtual void showNoticePage() = 0;
    virtual void share() = 0;
};
