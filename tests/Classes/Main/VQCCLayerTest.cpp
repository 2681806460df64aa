/*
 * Plays stages through the test driver to check how an attempt ends: by being caught, by a
 * continue paid in coins, by armour that takes the blow, or by the stop alert. The fixture opens
 * Stage2 before each test. The tests set and read the VQEnvironment singleton and the MemberInfo
 * statics that the game itself uses, so state set in one step carries over into the next scene
 * opened. Most outcomes are judged by which pictures and texts are on screen.
 */
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "stages/Stage16.h"
#include "stages/Stage2.h"
#include "stages/Stage23_fishing.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr auto kCaught = "images/fail/stage2_fail1.png";
constexpr auto kContinue = "images/game_continue_btn_n.png";
constexpr auto kVideo = "images/video_btn_n.png";
constexpr auto kStopQuestion = "랭킹 화면으로 돌아가시겠습니까?";

/// A stage whose first frame both fails twice and reaches the exit, in the given order.
template <bool ExitFirst>
class Eventful final : public Stage<Eventful<ExitFirst>> {
    void init() override {
        VQCCLayer::init();
        this->subInit(2);
        this->addPlayer(PLAYER_TYPE::Free, {100, 100});
        this->addFailLayer({"stage2_fail1"});
    }
    // With ExitFirst the exit is taken before either failure, so neither may count. Otherwise the
    // first failure decides, and the second one and the leaving must be ignored.
    void play() override {
        if (ExitFirst) this->takeExit();
        this->showFail(1);
        this->showFail(1);
        this->leave();
    }
};

struct VQCCLayerTest : GameTest {
    VQCCLayerTest() { game.open(Stage2::scene); }

    // Standing at this spot for ten seconds is long enough to be caught, and the callers rely on
    // that.
    void getCaught() {
        Autoplayer player(game);
        player.walk({{350, 525}});
        player.wait(10s);
    }
    void wearArmour() {
        MemberInfo::curChar = MemberInfo::kArmour;
        environment.IronManLife = VQEnvironment::kLifeHeld;
    }
    // Gives a check to be called later, once the scene has changed. It holds the fixture's
    // pointer, so it must not outlive the test.
    template <class Screen>
    std::function<bool()> isOpen() {
        return [this] { return game.screen<Screen>() != nullptr; };
    }

    VQEnvironment& environment = *VQEnvironment::getInstance();
};

TEST_F(VQCCLayerTest, ReplayStartsANewRunWithAFreshClockAndNoKey) {
    game.wait(1.1s);
    EXPECT_TRUE(game.audio().isMusicPlaying());
    Autoplayer(game).walk({{365, 320}});
    ASSERT_TRUE(game.waitFor(kCaught));
    EXPECT_TRUE(environment.getIsGetKey());
    EXPECT_FALSE(game.audio().isMusicPlaying());
    EXPECT_EQ(game.host().fullScreenAdsShown, 1);
    EXPECT_EQ(game.heard(sound::kStrike), 1);

    // The checks that follow run while the new run is still fading in, so the key and the clock
    // must be reset at once and not when the fade ends.
    game.tap("images/game_btn_replay_n.png");
    EXPECT_TRUE(game.director().isFading());
    EXPECT_FALSE(game.shows(kCaught) || environment.getIsGetKey());
    EXPECT_NEAR(VQUtils::getCurrentTimeInMilli() - environment.StageStartTime[0], 0, 20);
}

TEST_F(VQCCLayerTest, AContinueCostsThirtyCoinsThatAVideoCanTopUp) {
    // One coin short of the price. The video adds 10 to make 39, and the continue takes 30, which
    // leaves the 9 checked at the end.
    game.giveCoins(29);
    getCaught();
    game.tap(kContinue);
    EXPECT_TRUE(game.waitForText("현재코인:29 코인이 부족합니다."));

    game.tap(kVideo);
    game.tapText("확인");
    ASSERT_TRUE(game.waitForText("10코인 획득."));
    game.tapText("확인");
    EXPECT_FALSE(game.shows(kVideo));

    game.tap(kContinue);
    EXPECT_FALSE(game.shows(kCaught));
    EXPECT_EQ(game.coinsOnServer(), 9);
}

TEST_F(VQCCLayerTest, ARefusedOrLostContinueLeavesTheButtonUsable) {
    getCaught();
    // Only the game's own count is raised. The server keeps its balance and refuses, while the
    // message shows the 30 that the game believes in.
    MemberInfo::coin = 30;
    game.tap(kContinue);
    EXPECT_TRUE(game.waitForText("현재코인:30 코인이 부족합니다."));

    // Nothing is expected to listen there, so the request fails as a lost connection and not as a
    // refusal.
    NetManager::setBaseUrl("http://127.0.0.1:1/");
    game.tap(kContinue);
    EXPECT_TRUE(game.waitForText(kNetworkErrorText));
    EXPECT_FALSE(game.shows("images/progress_img.png"));

    NetManager::setBaseUrl(game.serverUrl());
    game.giveCoins(30);
    game.tap(kContinue);
    EXPECT_FALSE(game.shows(kCaught));
}

// Only a stage that has a fail screen has a continue; stage 23 is the fishing one.
TEST_F(VQCCLayerTest, AContinueReopensOnlyAStageThatCanBeFailed) {
    // An empty check marks a stage for which the running scene must stay as it is.
    const struct {
        int stageNo;
        std::function<bool()> opens;
    } cases[] = {
        {1, nullptr},  {2, isOpen<Stage2>()}, {16, isOpen<Stage16>()}, {23, isOpen<Stage23_fishing>()},
        {24, nullptr},
    };
    for (const auto& [stageNo, opens] : cases) {
        const Scene* before = game.director().runningScene();
        environment.stageContinue(stageNo);
        game.wait(0.1s);
        // Stage2 is already open from the fixture, so finding a Stage2 would prove nothing by
        // itself. A different scene pointer shows that it was opened anew.
        EXPECT_EQ(game.director().runningScene() == before, !opens) << stageNo;
        // The check is called only when there is one, as calling an empty std::function throws.
        EXPECT_TRUE(!opens || opens()) << stageNo;
    }
}

TEST_F(VQCCLayerTest, TheArmourBuysOneRestartAndIsMendedByAFailScreen) {
    wearArmour();
    getCaught();
    ASSERT_TRUE(game.waitFor("player8_0_d.png", 1.6s));
    EXPECT_EQ(game.host().fullScreenAdsShown, 0);
    // The armour is spent by now, so this second capture brings the fail screen, which also
    // restores the armour.
    getCaught();
    EXPECT_TRUE(game.shows(kCaught));
    EXPECT_EQ(environment.IronManLife, VQEnvironment::kLifeHeld);
}

TEST_F(VQCCLayerTest, AnAttemptEndsOnce) {
    wearArmour();
    game.open(Eventful<true>::scene);
    game.wait(1s);
    EXPECT_EQ(environment.IronManLife, VQEnvironment::kLifeHeld);

    game.open(Eventful<false>::scene);
    game.wait(1s);
    // A second failure that counted would have met spent armour and brought the fail screen, with
    // its ad and the armour mended.
    EXPECT_EQ(environment.IronManLife, VQEnvironment::kLifeSpent);
    EXPECT_TRUE(game.screen<Eventful<false>>());
    EXPECT_EQ(game.host().fullScreenAdsShown, 0);
}

TEST_F(VQCCLayerTest, TheStopAlertHoldsTheChaseAndCanEndTheRun) {
    Autoplayer(game).walk({{350, 525}});
    game.tap("images/game_stop_btn_n.png");
    // As long as getCaught waits, so without the alert he would have been caught by now.
    game.wait(10s);
    EXPECT_FALSE(game.shows(kCaught));
    game.back();
    EXPECT_FALSE(game.showsText(kStopQuestion));
    EXPECT_TRUE(game.waitFor(kCaught));

    game.back();
    game.tapText("확인");
    EXPECT_EQ(environment.getCurSceneScreen(), SCREEN_RANKING);
    EXPECT_FALSE(game.director().isPaused());
}

}  // namespace
