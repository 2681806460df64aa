/*
 * Plays the ending scene against the clock and checks when its buttons start to work, where they
 * lead and what becomes of the story-seen flag. The constructor sets that flag and starts the
 * music before it opens the scene, so a test can tell that the scene itself stopped the music or
 * cleared the flag.
 */
#include "engine/io/Preferences.h"
#include "framework/AppManager.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "scenes/RankingScene.h"
#include "stages/Stage_ending.h"
#include "tests/support/GameTest.h"

namespace {

constexpr auto kMarketButton = "images/game/end/end_down_n.png";
constexpr auto kReplayButton = "images/game/end/end_re_n.png";
constexpr auto kStopButton = "images/game_stop_btn_n.png";

class EndingTest : public GameTest {
protected:
    EndingTest() {
        engine::Preferences::instance().setBool(kStorySeenKey, true);
        engine::Preferences::instance().flush();
        VQUtils::playBackgroundMusic(sound::kMusic, true);
        game.open(Stage_ending::scene);
    }
    static bool storySeen() { return engine::Preferences::instance().getBool(kStorySeenKey); }
};

TEST_F(EndingTest, ShowsTheIslandAfterItsStoryAndLeadsToTheRanking) {
    EXPECT_FALSE(game.audio().isMusicPlaying());
    // Tries the screen and the back key before the closing picture is up; none of these may leave
    // the scene.
    game.tapAt(screen::centre() - engine::Vec2{0, 172});
    game.tapAt({390, 130});
    game.back();
    game.wait(17.2s);
    ASSERT_TRUE(game.screen<Stage_ending>()) << "a button worked before it showed";
    EXPECT_FALSE(game.shows("images/game/end/end_bg.png"));

    // Together with the wait above, this puts the closing picture between 17.2 and 17.6 seconds.
    ASSERT_TRUE(game.waitFor("images/game/end/end_bg.png", 0.4s));
    EXPECT_EQ(game.heard(sound::kLevelUp), 1);
    game.tap(kReplayButton);
    game.step();
    EXPECT_TRUE(game.screen<RankingScene>());
    // Restarting first shows that the cleared flag was stored.
    game.restart();
    EXPECT_FALSE(storySeen());
}

TEST_F(EndingTest, TheOtherButtonAlsoOpensTheMarketPage) {
    ASSERT_TRUE(game.waitFor(kMarketButton, 18s));
    game.tap(kMarketButton);
    game.step();
    EXPECT_TRUE(game.screen<RankingScene>());
    EXPECT_TRUE(game.showsText(game.options().packageName));
}

TEST_F(EndingTest, StoppingHoldsTheStoryAndLeavingBeforeItsLastLineKeepsTheIntroSeen) {
    game.tap(kStopButton);
    // Longer than the whole story, so a pause that did not hold would have reached the closing
    // picture by now.
    game.wait(20s);
    game.tapText("취소");
    game.wait(12.5s);
    EXPECT_TRUE(game.showsText("나한테 무슨일이 일어났던거지..!?"));
    game.tap(kStopButton);
    game.tapText("확인");
    game.wait(2s);
    EXPECT_TRUE(game.screen<RankingScene>());
    // He left before the end, so the flag set by the constructor must survive.
    EXPECT_TRUE(storySeen());
}

}  // namespace
