#pragma once

#include <functional>

#include "desktop/Options.h"
#include "framework/HostActivity.h"

namespace desktop {

/// The host activity on a desktop. There is no ad network, so ads do nothing; there is no app store, so
/// what would go through one is a dialog that says it is a simulation.
class DesktopHost : public HostActivity {
public:
    /// Throws if the member id cannot be had.
    explicit DesktopHost(Options options);

    std::string getMemberID() override { return memberId_; }
    std::string getVersion() override { return options_.appVersion; }
    std::string getPackageName() override { return options_.packageName; }

    void requestPermissions() override;
    bool initialise() override { return true; }
    void exitApp() override;
    void showAlert(const std::string& title, const std::string& message, const std::string& firstButton,
                   const std::string& secondButton, int tag) override;

    void loadFullScreenAd() override {}
    void showFullScreenAd() override {}
    void showBannerAd(bool) override {}

    void showOffer(Offer offer) override;
    /// A simulated offer pays at once, so no points are ever left to collect.
    void checkOfferwallPoints() override {}
    void buyCoinPack(int pack) override;
    void checkInstalled(const std::string& packageName) override;
    void startApp(const std::string&) override {}

    void showMarketPage(const std::string& packageName) override;
    /// Only http and https links are opened.
    void openLink(const std::string& url) override;
    void showNoticePage() override;
    void share() override {}

protected:
    /// Returns whether a browser could be started.
    virtual bool startBrowser(const std::string& url);

private:
    Options options_;
    std::string memberId_;
};

}  // namespace desktop
