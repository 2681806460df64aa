/*
 * Checks what the last stages send to the server and when the ending opens. The fixture signs in
 * on the real server and fills the stage clock with a plausible run; a test may then point the
 * game at a scripted server that fails, stays silent or holds its answer. Sign-in has to come
 * before that switch. Results are read back through the ranking scene or the server's coin count.
 */
#include <numeric>

#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "scenes/RankingScene.h"
#include "stages/Stage24_fishing.h"
#include "stages/Stage24_ship.h"
#include "stages/Stage_ending.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"
#include "tests/support/ScriptedPeer.h"

namespace {

// Two minutes and 3.45 seconds.
constexpr std::int64_t kRunMilliseconds = 123'450;
constexpr auto kRewardToast = "코인 10개 획득!!";

class FinaleTest : public GameTest {
protected:
    FinaleTest() {
        // Signs the member in while the real server still answers.
        game.giveCoins(0);
        runThroughEveryStage();
    }

    static auto& stageStarts() { return VQEnvironment::getInstance()->StageStartTime; }
    static void runThroughEveryStage() {
        // Each start is one millisecond after the one before, the first being 123,450 ms ago. That
        // keeps the starts non-zero and strictly rising, which the broken-clock test shows to be
        // needed for an upload.
        std::iota(stageStarts().begin(), stageStarts().end(),
                  VQUtils::getCurrentTimeInMilli() - kRunMilliseconds);
    }
    bool endsWithin(Seconds limit) {
        return game.waitUntil([this] { return game.screen<Stage_ending>(); }, limit);
    }
    /// As the server has it; the ranking is left in front.
    std::int64_t rankedTime() {
        // Opening the ranking refreshes MemberInfo::clearTime, so the wait must come before the
        // read.
        game.open(RankingScene::createScene);
        game.wait(0.2s);
        return MemberInfo::clearTime;
    }
    void useServer(const std::string& url) { NetManager::setBaseUrl(url); }

    ScriptedPeer brokenServer{ScriptedPeer::http("", 500)};
};

TEST_F(FinaleTest, EitherBranchBanksTenCoinsAndTheClearTime) {
    for (const std::string branch : {"fishing", "ship"}) {
        SCOPED_TRACE(branch);
        const int coins = game.coinsOnServer();
        // Resets the clock for each branch, since the constructor's values would be older by the
        // second pass.
        runThroughEveryStage();
        const Playbook& stage = Playbook::of("Stage23_" + branch);
        stage.open(game, 1);
        ASSERT_TRUE(stage.playToWin(game));
        const std::int64_t time = VQUtils::getCurrentTimeInMilli() - stageStarts().front();
        EXPECT_TRUE(game.shows(branch == "ship" ? "images/game/stage24_ship_ship.png"
                                                : "images/game/stage24_fishing_fish.png"));
        EXPECT_TRUE(game.waitForText(kRewardToast, 1s));
        // The two limits add up: the ending opens between 5.7 and 6.4 seconds after the toast.
        EXPECT_FALSE(endsWithin(5.7s));
        EXPECT_TRUE(endsWithin(0.7s));

        // The ship is built sooner than the fish is landed, so each time is a new best.
        EXPECT_NEAR(rankedTime(), time, 50);
        EXPECT_TRUE(game.showsText(VQUtils::clearTimeString(MemberInfo::clearTime)));
        EXPECT_EQ(game.coinsOnServer(), coins + 10);
    }
}

TEST_F(FinaleTest, AFailedUploadHoldsTheEndingAndIsRetriedWithTheSameTime) {
    useServer(brokenServer.url());
    game.open(Stage24_fishing::scene);
    EXPECT_FALSE(endsWithin(30s));
    game.tapText("재시도");
    EXPECT_FALSE(endsWithin(3s));
    // One request from the stage and one from the retry, so nothing is resent during the 30
    // seconds without a tap.
    EXPECT_EQ(brokenServer.requests().size(), 2u);

    useServer(game.serverUrl());
    game.tapText("재시도");
    EXPECT_TRUE(game.waitForText(kRewardToast, 0.5s));
    EXPECT_TRUE(endsWithin(1.1s));
    // Still the original time, although the waits above cover 33 seconds: the time is fixed before
    // the first upload and not measured again at each retry.
    EXPECT_NEAR(rankedTime(), kRunMilliseconds, 50);
    EXPECT_EQ(game.coinsOnServer(), 10);
}

TEST_F(FinaleTest, GivingTheUploadUpOpensTheEndingAtOnce) {
    useServer(brokenServer.url());
    game.open(Stage24_ship::scene);
    ASSERT_TRUE(game.waitForText("재시도", 1s));
    game.tapText("취소");
    EXPECT_TRUE(endsWithin(0.1s));
    EXPECT_EQ(brokenServer.requests().size(), 1u);
}

TEST_F(FinaleTest, ABrokenStageClockSendsNothing) {
    // A first start of zero, a last start of zero, two equal neighbours, and two starts out of
    // order.
    const std::function<void()> breakages[] = {
        [] { stageStarts().front() = 0; },
        [] { stageStarts().back() = 0; },
        [] { stageStarts()[8] = stageStarts()[7]; },
        [] { std::swap(stageStarts()[3], stageStarts()[20]); },
    };
    // Serves here as a recorder: the empty request list at the end proves that no upload was
    // tried.
    useServer(brokenServer.url());
    for (const auto& breakClock : breakages) {
        // Repairs the damage of the previous pass, so each breakage is tested alone.
        runThroughEveryStage();
        breakClock();
        game.open(Stage24_fishing::scene);
        EXPECT_TRUE(game.waitForText("조작 금지", 1s));
        EXPECT_TRUE(endsWithin(6.1s));
    }
    EXPECT_THAT(brokenServer.requests(), testing::IsEmpty());
}

TEST_F(FinaleTest, TheEndingDoesNotWaitForASilentServer) {
    brokenServer.answerWith(ScriptedPeer::kSilence);
    useServer(brokenServer.url());
    // Cleared before the scene opens, so that the game's time runs on without the reply.
    game.awaitsReplies = false;
    game.open(Stage24_ship::scene);
    EXPECT_TRUE(endsWithin(6.3s));
}

TEST_F(FinaleTest, AFailureThatArrivesWhileThePlayerQuitsRaisesNoAlert) {
    useServer(brokenServer.url());
    // The answer is held until the player has pressed back, so the failure arrives with the quit
    // dialog already open.
    brokenServer.hold();
    game.awaitsReplies = false;
    game.open(Stage24_ship::scene);
    game.back();
    brokenServer.release();
    // Set again once the answer is released, so that the failure is taken in before the quit is
    // confirmed.
    game.awaitsReplies = true;
    useServer(game.serverUrl());
    game.tapText("확인");
    game.wait(1s);
    EXPECT_TRUE(game.screen<RankingScene>());
    EXPECT_FALSE(game.showsText("재시도"));
}

}  // namespace
