/*
 * Launches the game and follows the loading scene to its possible ends: the lobby, the failure
 * alert with its retry or quit, and the update question. The server may be real, scripted or gone,
 * and a test that needs a particular one restarts the game with its address before waiting on what
 * the screen shows.
 */
#include "scenes/IntroScene.h"

#include <fstream>

#include "tests/Classes/scenes/LaunchFixture.h"

namespace {

constexpr auto kSpinner = "images/progress_img.png";
constexpr auto kFailure = "내 정보를 가져오는데 실패 하였습니다.";

class IntroSceneTest : public LaunchFixture {
protected:
    float bar() const { return game.all<engine::ProgressBar>().at(0)->percentage(); }

    // With forced = 1 the file reads {"settings": {"App_Version": 12, "IsUpdateDirect": 1}}. The
    // stream is a temporary, so the file is closed and complete before the restart. The wait ends
    // at the lobby or the update question, whichever comes first.
    void launchAgainstVersion12(const std::string& appVersion, int forced) {
        std::ofstream(scratch / "catalog.json")
            << R"({"settings": {"App_Version": 12, "IsUpdateDirect": )" << forced << "}}";
        game.restart({.catalog = scratch / "catalog.json", .appVersion = appVersion});
        game.waitUntil([&] { return game.screen<MainScene>() || game.showsText("업데이트"); },
                       kLongestLoading);
    }

    ScratchFolder scratch;
};

TEST_F(IntroSceneTest, TheBarFillsSteadilyAndEverySheetIsReadyForTheLobby) {
    std::vector<float> shown;
    // Samples the bar after each frame, leaving out those before it starts to fill.
    game.afterFrame = [&] {
        if (game.screen<IntroScene>() && bar() > 0) shown.push_back(bar());
    };
    ASSERT_TRUE(reachesLobby());

    ASSERT_GE(shown.size(), 20u) << "one sheet a frame";
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GE(shown.front(), 9);
    EXPECT_GE(shown.back(), 98);
    EXPECT_TRUE(game.shows(kPlay));
    EXPECT_TRUE(game.director().pictures().find("stage2_key.png").texture);
}

TEST_F(IntroSceneTest, RetryRecoversOnceTheServerIsUp) {
    server::Options settings{.database = scratch / "server.db"};
    // The server lives only until the end of this statement, so the address is left with nobody
    // listening.
    const std::string url = server::GameServer(settings).url();
    game.restart({.server = url});
    ASSERT_TRUE(game.waitForText(kFailure));
    EXPECT_FALSE(game.shows(kSpinner));
    EXPECT_EQ(bar(), 0);
    answer("재시도");
    ASSERT_TRUE(game.waitForText(kFailure));

    // The same port again, taken from behind the last colon, since the game keeps the address it
    // was started with.
    settings.port = std::stoi(url.substr(url.rfind(':') + 1));
    const server::GameServer server(settings);
    answer("재시도");
    EXPECT_TRUE(game.shows(kSpinner));
    EXPECT_TRUE(reachesLobby());
}

TEST_F(IntroSceneTest, ARefusalHalfWayShowsTheAlertAndRetryStartsFromTheFirstRequest) {
    const std::string accepted = ScriptedPeer::http(R"({"result": 1})");
    ScriptedPeer peer(accepted);
    game.restart({.server = peer.url()});
    ASSERT_TRUE(game.waitUntil([&] { return peer.requests().size() >= 2; }));
    peer.answerWith(ScriptedPeer::http(R"({"result": -1})"));
    ASSERT_TRUE(game.waitForText(kFailure));
    const std::size_t before = peer.requests().size();
    // A full run makes seven requests, so fewer means the refusal came midway.
    EXPECT_LT(before, 7u);

    peer.answerWith(accepted);
    answer("재시도");
    ASSERT_TRUE(reachesLobby());
    std::vector<std::string> pages;
    for (const auto& request : peer.requests()) {
        // POST /Apps/AppsNum.jsp is cut to POST /Apps/AppsNum and then to AppsNum.
        const std::string path = request.head.substr(0, request.head.find(".jsp"));
        pages.push_back(path.substr(path.rfind('/') + 1));
    }
    // Leaves only what the retry sent, which must be the full sequence from the start.
    pages.erase(pages.begin(), pages.begin() + before);
    EXPECT_THAT(pages, testing::ElementsAre("AppsNum", "Apps", "MorvaneMemberInfo", "MorvaneInfo", "Start",
                                            "AppsADS", "AppsADSDialog"));
}

TEST_F(IntroSceneTest, AHostThatIsNotReadySendsNothingAndThePlayerMayQuit) {
    ScriptedPeer peer;
    game.restart({.server = peer.url()});
    game.host().ready = false;
    ASSERT_TRUE(game.waitForText(kFailure));
    answer("종료");
    EXPECT_TRUE(game.director().hasEnded());
    EXPECT_TRUE(peer.requests().empty());
}

TEST_F(IntroSceneTest, AForcedUpdateStopsOnlyOlderVersions) {
    launchAgainstVersion12("12", 1);
    EXPECT_TRUE(game.screen<MainScene>());
    launchAgainstVersion12("11", 0);
    EXPECT_TRUE(game.screen<MainScene>());

    launchAgainstVersion12("11", 1);
    answer("업데이트");
    EXPECT_TRUE(game.showsText(game.options().packageName)) << "the market page";
    EXPECT_TRUE(game.director().hasEnded());

    // v99 is asked to update too: the 99 behind the letter does not make it newer than 12.
    launchAgainstVersion12("v99", 1);
    answer("취소");
    EXPECT_TRUE(game.screen<IntroScene>());
    EXPECT_TRUE(game.director().hasEnded());
}

TEST_F(IntroSceneTest, LeavingInTheMiddleOfThePreloadIsSafe) {
    const auto isPreloading = [&] { return game.director().pictures().pendingCount() > 0; };
    ASSERT_TRUE(game.waitUntil(isPreloading));
    game.restart();

    // Here the decoder outlives the scene, and its reports still come.
    ASSERT_TRUE(game.waitUntil(isPreloading));
    // An empty scene replaces the loading scene while pictures are still pending, and the count
    // must reach zero without it.
    game.open([] { return engine::make<engine::Scene>(); });
    EXPECT_TRUE(game.waitUntil(std::not_fn(isPreloading)));
}

}  // namespace
