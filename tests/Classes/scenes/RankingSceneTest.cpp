/*
 * Drives the ranking screen through a simulated player and checks what its labels and sprites
 * show. A test fills the server's database with addRivals() or setOwnRecord(), opens the scene,
 * then scrolls, taps or cuts the server off. The rows must be written before openRanking(), since
 * the scene asks for its first page as it opens. Failures are played by pointing the client at a
 * second server that answers 500, and that server's request log also proves when no page was asked
 * for.
 */
#include "scenes/RankingScene.h"

#include "engine/io/Preferences.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "network/NetManager.h"
#include "scenes/Intro.h"
#include "scenes/MainScene.h"
#include "server/Database.h"
#include "stages/Stage1.h"
#include "stages/Stage2.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedPeer.h"

using namespace engine;

namespace {

constexpr auto kNext = "images/main/profile_next_btn_n.png";
constexpr auto kRetry = "error_retry_btn_n.png";
constexpr auto kSpinner = "images/progress_img.png";
constexpr Vec2 kListBottom{240, 170};
constexpr Vec2 kListTop{240, 370};

class RankingSceneTest : public GameTest {
protected:
    /// "rival1" took a second more than two minutes, "rival2" two seconds more, and so on.
    void addRivals(int count) {
        // The ids run from 1 in a plain INSERT, so a second batch of rivals needs a fresh
        // database. The first place comes from the SELECT that has no condition, so a count below
        // 1 still adds rival1.
        server::Database(databaseFile())
            .run(R"(
            WITH RECURSIVE places(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM places WHERE n < ?)
            INSERT INTO members(id, nickname, worn, best_time, best_order)
            SELECT n, 'rival' || n, n % 13, 120000 + n * 1000, n FROM places)",
                 {count});
    }
    void setOwnRecord(int milliseconds) {
        // REPLACE lets a test change its record several times under the same member id. The name
        // goes both into the server's row and into the client's own state, so the two agree when
        // the scene opens.
        server::Database(databaseFile())
            .run(
                "INSERT OR REPLACE INTO members(id, nickname, best_time, best_order) VALUES(?, '민수', ?, 0)",
                {game.host().getMemberID(), milliseconds});
        MemberInfo::nickName = "민수";
    }
    void openRanking() {
        game.open(RankingScene::createScene);
        game.wait(0.1s);
    }

    void swipeUp() { game.drag(kListBottom, kListTop, 0.1s); }
    void scrollTo(const std::string& nickName) {
        // Gives up silently after 200 swipes, so the caller has to check that the name did appear.
        for (int swipes = 0; swipes < 200 && !game.showsText(nickName); ++swipes) swipeUp();
    }
    /// How high on the screen each rival of the list is.
    std::map<std::string, float> rowsInSight() const {
        // Only labels that are on show and start with "rival" count, which leaves out the player's
        // own name and the other texts of a row.
        std::map<std::string, float> rows;
        game.all<VQTableView>().front()->walk([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            if (label && label->isShown() && label->text().starts_with("rival"))
                rows[label->text()] = Driver::middleOf(*label).y;
        });
        return rows;
    }

    void breakServer() { NetManager::setBaseUrl(brokenServer.url()); }
    void mendServer() { NetManager::setBaseUrl(game.serverUrl()); }

    ScriptedPeer brokenServer{ScriptedPeer::http("", 500)};

private:
    std::filesystem::path databaseFile() const { return game.options().dataDir / "server.db"; }
};

TEST_F(RankingSceneTest, FiveHundredPlacesPageToTheirEndWithoutAJump) {
    constexpr float kLongestStep = 35;  // The finger's, in a frame.
    addRivals(520);
    openRanking();
    std::set<std::string> seen;
    // Runs after each frame and compares the rows with those of the frame before. One row that is
    // in both is enough to measure the list's movement, and having none at all means that the list
    // jumped.
    game.afterFrame = [&, before = rowsInSight()]() mutable {
        const auto now = rowsInSight();
        const auto kept =
            std::ranges::find_if(now, [&](const auto& row) { return before.contains(row.first); });
        ASSERT_NE(kept, now.end());
        EXPECT_NEAR(kept->second, before[kept->first], kLongestStep) << kept->first;
        for (const auto& [name, y] : before = now) seen.insert(name);
    };
    scrollTo("rival500");
    swipeUp();
    game.wait(1s);
    game.afterFrame = nullptr;

    // Places 1 to 3 are not rows of the list, so it holds 4 to 500, which makes 497 names. The 20
    // rivals beyond place 500 must not turn up.
    EXPECT_EQ(seen.size(), 497u);
    EXPECT_TRUE(game.showsText("500위"));
    EXPECT_FALSE(game.showsText(kNetworkErrorText)) << "the server refuses an eleventh page";
    EXPECT_EQ(game.sprites("ranking_line.png").size(), rowsInSight().size() - 1);
}

TEST_F(RankingSceneTest, APageThatArrivesLateLeavesTheListWhereHeHasScrolledTo) {
    addRivals(100);
    openRanking();
    // Past the end and back up by ten rows, all before the server can answer.
    game.touch(TouchPhase::Began, kListBottom);
    game.touch(TouchPhase::Moved, kListBottom + Vec2{0, 3000});
    // A row is 63 units high, so 630 is ten rows back from the end of the first fifty. The finger
    // is not lifted, so no fling moves the list while the second page arrives.
    game.touch(TouchPhase::Moved, kListBottom + Vec2{0, 3000 - 630});
    game.wait(0.2s);
    EXPECT_TRUE(game.showsText("rival40"));
    EXPECT_FALSE(game.showsText("rival50"));
}

TEST_F(RankingSceneTest, NoPageIsAskedForBehindAShortOrAnEmptyOne) {
    for (const int rivals : {49, 50}) {
        SCOPED_TRACE(rivals);
        game.restart({.dataDir = game.options().dataDir / "again"});
        addRivals(rivals);
        openRanking();
        scrollTo("rival49");
        // Fifty rivals fill the first page exactly, so the swipe at its end fetches a second,
        // empty page from the working server. With 49 the first page is already short. Only after
        // that may the server break, or the request log would prove nothing.
        if (rivals == 50) swipeUp();
        breakServer();
        swipeUp();
        game.wait(0.1s);
        EXPECT_THAT(brokenServer.requests(), testing::IsEmpty());
    }
}

TEST_F(RankingSceneTest, AFailedFirstPageOffersARetryAndALaterOneIsAskedAgainByPulling) {
    addRivals(60);
    game.open([&] {
        breakServer();
        return RankingScene::createScene();
    });
    ASSERT_TRUE(game.waitFor(kRetry, 1s));
    EXPECT_TRUE(game.waitForText(kNetworkErrorText, 1s));
    EXPECT_FALSE(game.shows(kSpinner));

    mendServer();
    game.tap(kRetry);
    EXPECT_TRUE(game.waitForText("rival4", 1s));
    EXPECT_FALSE(game.shows(kRetry));

    breakServer();
    scrollTo("rival50");
    swipeUp();
    game.wait(1s);
    // More than one request shows that a further pull asks again after a failure.
    EXPECT_GT(brokenServer.requests().size(), 1u);
    EXPECT_FALSE(game.shows(kRetry));
    mendServer();
    scrollTo("rival51");
    EXPECT_TRUE(game.showsText("51위"));
}

TEST_F(RankingSceneTest, TheOwnCardAndTheRedNameFollowTheRecord) {
    game.restart({.frame = {1080, 2400}});
    addRivals(500);
    openRanking();
    EXPECT_TRUE(game.shows("ranking_my_bg2.png"));
    const Label* note = game.label("클리어 기록이 없습니다.");
    ASSERT_TRUE(note);
    EXPECT_FLOAT_EQ(note->style().size * note->scale().y, 15);

    // 754,560 ms is 12 minutes and 34.56 seconds, slower than rival500's 620,000 ms.
    setOwnRecord(754'560);
    openRanking();
    EXPECT_TRUE(game.shows("ranking_my_bg1.png"));
    EXPECT_TRUE(game.showsText("500위 밖"));
    EXPECT_TRUE(game.showsText("12분34.56초"));

    for (const int place : {5, 2}) {
        // The half second puts the record between two rivals: for place 5 it is 124,500 ms, after
        // rival4's 124,000 and before rival5's 125,000. Place 2 comes last because the checks
        // below the loop look at the podium.
        setOwnRecord(119'500 + place * 1000);
        openRanking();
        ASSERT_TRUE(game.shows("ranking_my_bg.png"));
        EXPECT_EQ(game.label(std::to_string(place))->parent(), game.sprite("ranking_my_bg.png"));
        EXPECT_EQ(game.label("민수")->style().color, kRed);
    }
    EXPECT_EQ(game.label("민수")->parent(), game.sprite("ranking_2st.png"));
    EXPECT_EQ(game.label("rival1")->style().color, kWhite);
}

TEST_F(RankingSceneTest, ARunStartsWithTheStoryOrTheTutorialUnlessTheyAreBehindHim) {
    const auto startRun = [&](bool storySeen, bool tutorialCleared) {
        Preferences::instance().setBool(kStorySeenKey, storySeen);
        Preferences::instance().setBool(kTutorialClearedKey, tutorialCleared);
        openRanking();
        EXPECT_TRUE(game.host().bannerShown);
        game.tap(kNext);
        EXPECT_FALSE(game.host().bannerShown);
    };
    // Each of the first two calls leaves just one of the two flags unset, so the screen that opens
    // can be put down to that flag.
    startRun(false, true);
    EXPECT_TRUE(game.screen<Intro>());
    startRun(true, false);
    EXPECT_TRUE(game.screen<Stage1>());

    MemberInfo::curChar = MemberInfo::kArmour;
    startRun(true, true);
    EXPECT_TRUE(game.screen<Stage2>());
    EXPECT_TRUE(game.shows("player8_0.png")) << "the armour starts undented";
}

TEST_F(RankingSceneTest, TheBackButtonAndTheBackKeyLeadToTheProfilePanel) {
    VQEnvironment::getInstance()->IsShowStartPopup = true;  // He has been through the lobby.
    for (const bool byKey : {false, true}) {
        openRanking();
        byKey ? game.back() : game.tap("back_button_btn_n.png");
        EXPECT_TRUE(game.screen<MainScene>());
        EXPECT_EQ(VQEnvironment::getInstance()->getCurSceneScreen(), SCREEN_LOBBY_PROFILE);
    }
}

}  // namespace
