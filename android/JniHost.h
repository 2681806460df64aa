#pragma once

#include <jni.h>

#include "framework/HostActivity.h"

namespace android {

/// The host activity as static methods of a Java class. A method that is missing or throws does nothing,
/// and answers false or an empty text.
class JniHost final : public HostActivity {
public:
    /// `activity` is a global reference that outlives the host.
    JniHost(JavaVM& vm, jclass activity) : vm_(vm), activity_(activity) {}

    std::string getMemberID() override;
    std::string getVersion() override;
    std::string getPackageName() override;
    void requestPermissions() override;
    bool initialise() override;
    void exitApp() override;
    void showAlert(const std::string& title, const std::string& message, const std::string& firstButton,
                   const std::string& secondButton, int tag) override;
    void loadFullScreenAd() override;
    void showFullScreenAd() override;
    void showBannerAd(bool shown) override;
    void showOffer(Offer offer) override;
    void checkOfferwallPoints() override;
    void buyCoinPack(int pack) override;
    void checkInstalled(const std::string& packageName) override;
    void startApp(const std::string& packageName) override;
    void showMarketPage(const std::string& packageName) override;
    void openLink(const std::string& url) override;
    void showNoticePage() override;
    void share() override;

private:
    /// The method's signature follows from the C++ types.
    template <class Result = void, class... Args>
    Result call(const char* name, const Args&... args);

    JavaVM& vm_;
    jclass activity_;
};

}  // namespace android
