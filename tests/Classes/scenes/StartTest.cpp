/*
 * Plays the launch of the game up to the lobby and checks what stands in the way: the notice or
 * update offer, a full-screen ad, then an ad in a dialog. The tests change the downloaded start
 * information inside the callback given to openLobby(), so the lobby opens on the changed lists.
 * Ad turns are stored between launches, so the order of the followAds() calls within a test
 * matters.
 */
#include "engine/io/Preferences.h"
#include "network/Holders.h"
#include "tests/Classes/scenes/LaunchFixture.h"

namespace {

constexpr auto kCloseAd = "images/notice_image_dialog_close_btn_n.png";
constexpr auto kOffer = "최신버전이 나왔습니다.";

class StartTest : public LaunchFixture {
protected:
    /// Launches with the sample catalog but no notice, follows both ads, and tells which apps they led to.
    std::string followAds(const std::function<void()>& amend = [] {}) {
        openLobby({.catalog = kSampleCatalog}, [&] {
            StartInfo::NoticeText.clear();
            amend();
        });
        // Either ad may be missing, so each is followed only if it shows. The full-screen one
        // comes first, which fixes the order of the links.
        if (game.shows(kCloseAd)) game.tapAt({240, 400});
        if (game.showsText("닫기")) answer("확인");
        EXPECT_EQ(screenCode(), SCREEN_LOBBY_MAIN);

        std::string apps;
        // Keeps the last part of each link with its slash, so "/key/chef" means that the
        // full-screen ad led to key and the dialog to chef. An empty result means no ad at all.
        for (const std::string& link : game.host().openedLinks) apps += link.substr(link.rfind('/'));
        return apps;
    }
};

TEST_F(StartTest, TheNoticeAndBothAdsComeBeforeTheLobby) {
    game.restart({.catalog = kSampleCatalog});
    ASSERT_TRUE(reachesLobby());
    EXPECT_TRUE(game.showsText("탈옥에 오신 것을 환영합니다!"));
    EXPECT_FALSE(game.showsText(kOffer));
    answer("확인");

    EXPECT_FALSE(game.host().bannerShown);
    game.tap(kCloseAd);
    EXPECT_TRUE(game.host().bannerShown);

    ASSERT_TRUE(game.showsText("백 명의 점심을 차려 보세요."));
    // Neither the back key nor a tap on the play button gets past the dialog.
    game.back();
    game.tap(kPlay);
    EXPECT_EQ(screenCode(), SCREEN_START_DIALOG);
    answer("닫기");
    game.tap(kPlay);
    EXPECT_EQ(screenCode(), SCREEN_LOBBY_PROFILE);
    EXPECT_TRUE(game.host().openedLinks.empty());

    game.open(MainScene::createScene);
    EXPECT_FALSE(game.shows(kCloseAd)) << "once a launch";
    EXPECT_EQ(screenCode(), SCREEN_LOBBY_PROFILE);
}

TEST_F(StartTest, TheUpdateButtonWorksOverTheNoticeWithOrWithoutAds) {
    for (const bool withAds : {true, false}) {
        openLobby({.catalog = kSampleCatalog, .appVersion = "0"}, [&] { StartInfo::IsShow = withAds; });
        ASSERT_TRUE(game.showsText(kOffer) && game.showsText("공지사항"));
        answer("업데이트");
        EXPECT_TRUE(game.showsText(game.options().packageName)) << "the market page, with ads: " << withAds;
    }
}

TEST_F(StartTest, AdsTakeTurnsFromLaunchToLaunchAndStartOverWhenTheirListChanges) {
    EXPECT_EQ(followAds(), "/key/chef");
    EXPECT_EQ(followAds(), "/fishing/bus");
    EXPECT_EQ(followAds(), "/key/chef");
    // The reversed list starts with fishing. Had the turn merely gone on to the second entry, key
    // would have come. The dialog's list is unchanged, so its turn moves on to bus.
    EXPECT_EQ(followAds([] { std::ranges::reverse(AppsADSInfo::ADSList); }), "/fishing/bus");
    EXPECT_EQ(followAds([] { engine::Preferences::instance().setInt("UDKey_MainPopup_CNT2", -5); }),
              "/key/chef");
    // Fishing would be next, but a stored turn of -5 falls back to the first ad, key.
    EXPECT_EQ(followAds([] { engine::Preferences::instance().setInt("UDKey_MainPopup_CNT", -5); }),
              "/key/bus");
}

TEST_F(StartTest, TheDialogNeverRepeatsTheFullScreenAdAndNeverComesAlone) {
    // Both lists start with key here, so the dialog skips to fishing. In the next launch the full
    // screen has fishing, the dialog's only entry, and no dialog comes.
    EXPECT_EQ(followAds([] { AppsADSInfo::ADSDialogList = AppsADSInfo::ADSList; }), "/key/fishing");
    EXPECT_EQ(followAds([] { AppsADSInfo::ADSDialogList = {AppsADSInfo::ADSList[1]}; }), "/fishing");
    EXPECT_EQ(followAds([] { StartInfo::IsMTShow = false; }), "/key");
    EXPECT_EQ(followAds([] { StartInfo::IsShow = false; }), "");
    EXPECT_TRUE(game.host().bannerShown);
}

TEST_F(StartTest, AnAdCanBeClosedWhateverBecameOfItsPicture) {
    const auto openAd = [&](const std::function<std::string()>& url) {
        openLobby({.catalog = kSampleCatalog}, [&] {
            StartInfo::NoticeText.clear();
            // The address is worked out during the launch, so game.serverUrl() is read then and
            // not when openAd() is called.
            for (AppsADSInfoItem& ad : AppsADSInfo::ADSList) ad.ImageUrl = url();
        });
    };
    openAd([&] { return game.serverUrl() + "nowhere.png"; });
    EXPECT_TRUE(game.shows("images/refresh_img.png"));
    game.back();
    EXPECT_EQ(screenCode(), SCREEN_START_DIALOG);

    openAd([] { return AppsInfo::AppsList.front().AppIconUrl; });
    game.tapAt({443, 763});
    EXPECT_EQ(screenCode(), SCREEN_START_DIALOG);
}

}  // namespace
