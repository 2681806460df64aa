/*
 * Covers the coin and the jump of stage 7, which the fixture opens before each test. Walking to
 * (410, 125) starts the jump; a tap on the prisoner while he is in the air lands him, and without
 * it he fails. Coins are checked both in MemberInfo and on the server, since the two must agree.
 */
#include "stages/Stage7.h"

#include "framework/Sounds.h"
#include "network/MemberInfo.h"
#include "stages/Stage8.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"

namespace {

constexpr auto kCoin = "images/game_coin_img.png";
constexpr auto kNext = "stage7_btn_next_n.png";
constexpr auto kNotSaved = "인터넷에 연결되어 있어야 코인이 저장됩니다.";
constexpr auto kStopQuestion = "랭킹 화면으로 돌아가시겠습니까?";

struct Stage7Test : GameTest {
    Stage7Test() { game.open(Stage7::scene); }

    void jump() { Autoplayer(game).walk({{410, 125}}); }
    void tapPrisoner() { game.tap(game.screen<Stage7>()->prisoner().sprite); }
    // Cancels the question if it came up, so play can go on after the check.
    bool backKeyIsHeard() {
        game.back();
        const bool asked = game.showsText(kStopQuestion);
        if (asked) game.tapText("취소");
        return asked;
    }
};

TEST_F(Stage7Test, TheCoinIsBankedOnceOnTheServer) {
    const int before = game.coinsOnServer();
    // The last leg runs from (60, 290) to (120, 250) and passes x 88 at about y 271, right over
    // the coin's spot again. A second credit would show in the counts below.
    Autoplayer(game).walk({{88, 272}, {60, 290}, {120, 250}});
    EXPECT_FALSE(game.shows(kCoin) || game.showsText(kNotSaved));
    EXPECT_EQ(game.heard(sound::kKeyPickUp), 1);
    EXPECT_EQ(MemberInfo::coin, before + 1);
    EXPECT_EQ(game.coinsOnServer(), before + 1);
}

TEST_F(Stage7Test, AFailedCreditShowsAToastAndPlayGoesOn) {
    const int before = MemberInfo::coin;
    NetManager::setBaseUrl("http://127.0.0.1:1/");
    Autoplayer(game).walk({{88, 272}});
    EXPECT_TRUE(game.waitForText(kNotSaved, 0.3s));
    EXPECT_FALSE(game.shows(kCoin) || game.screen<Stage7>()->isDone());
    EXPECT_EQ(MemberInfo::coin, before);
}

TEST_F(Stage7Test, OnlyATapOnThePrisonerInMidAirLandsHim) {
    // A tap before the jump must not count in advance, nor one beside him in the air, nor one
    // after the fail.
    tapPrisoner();
    jump();
    game.wait(0.5s);
    game.tapAt(onStage({420, 90}));
    EXPECT_TRUE(game.waitFor("images/fail/stage7_fail3.png", 0.6s));
    tapPrisoner();
    EXPECT_FALSE(game.shows(kNext));
}

TEST_F(Stage7Test, TheLandingWaitsForItsButtonAndTheBackKeyIsHeardOnlyInMidAir) {
    EXPECT_FALSE(backKeyIsHeard());
    jump();
    EXPECT_TRUE(backKeyIsHeard());
    tapPrisoner();
    game.wait(3s);
    EXPECT_TRUE(game.shows("stage7_done2.png"));
    EXPECT_FALSE(game.shows("stage7_done0.png") || game.shows("stage7_done1.png"));
    EXPECT_FALSE(backKeyIsHeard());

    game.tap(kNext);
    EXPECT_TRUE(game.waitUntil([&] { return game.screen<Stage8>(); }, 1s));
}

}  // namespace
