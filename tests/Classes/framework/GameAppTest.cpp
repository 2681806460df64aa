/*
 * Checks what the application does around the scenes: measuring the screen at launch, freezing and
 * resuming with the background, and reading the saved music setting. Each test drives a whole game
 * through restarts and calls to the application.
 */
#include "engine/io/Preferences.h"
#include "framework/Sounds.h"
#include "stages/Stage2.h"
#include "tests/support/GameTest.h"

namespace {

using GameAppTest = GameTest;

// The 480 by 800 design is scaled to fit, and the spare length is halved into left or bottom. For
// 768 by 1024 the scale is the smaller of 1.6 and 1.28, so 600 by 800 is visible and left is (600
// - 480) / 2 = 60.
TEST_F(GameAppTest, LaunchMeasuresTheFrame) {
    const struct {
        engine::Size frame, visible;
        float left, bottom, banner;
    } cases[] = {
        {{1080, 1920}, {480, 853.333f}, 0, 26.667f, 95},
        {{768, 1024}, {600, 800}, 60, 0, 85},
        {{480, 800}, {480, 800}, 0, 0, 85},
        {{800, 1280}, {500, 800}, 10, 0, 85},
        {{600, 1002}, {480, 801.6f}, 0, 0.8f, 85},
        {{600, 1003}, {480, 802.4f}, 0, 1.2f, 95},
        {{1440, 2960}, {480, 986.667f}, 0, 93.333f, 95},
    };
    for (const auto& [frame, visible, left, bottom, banner] : cases) {
        SCOPED_TRACE(frame.height);
        game.restart({.frame = frame});
        EXPECT_THAT((std::array{screen::width(), screen::height(), screen::left(), screen::bottom(),
                                screen::banner()}),
                    testing::Pointwise(testing::FloatNear(0.001f),
                                       {visible.width, visible.height, left, bottom, banner}));
        EXPECT_EQ(game.director().visibleSize(), (engine::Size{screen::width(), screen::height()}));
    }
}

TEST_F(GameAppTest, TheBackgroundFreezesAStageAndItsSound) {
    game.open(Stage2::scene);
    VQEnvironment::getInstance()->IsSoundReady = true;
    game.wait(0.6s);
    game.app().didEnterBackground();
    game.wait(5s);
    EXPECT_FALSE(game.shows("stage2_key.png"));
    EXPECT_FALSE(game.audio().isMusicPlaying());
    EXPECT_TRUE(game.audio().effectsPaused);

    game.app().willEnterForeground();
    // The key appears after 0.6 s to 1.1 s of play, so the 5 s away did not count.
    EXPECT_TRUE(game.waitFor("stage2_key.png", 0.5s));
    EXPECT_TRUE(game.audio().isMusicPlaying());
    EXPECT_EQ(game.host().pointChecks, 0) << "never in a stage";

    // Only the recorded screen changes and no scene is opened, so the point check goes by that
    // record.
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_STORE);
    game.app().willEnterForeground();
    EXPECT_EQ(game.host().pointChecks, 1);
}

TEST_F(GameAppTest, MusicSwitchedOffStaysOffAfterARestart) {
    engine::Preferences::instance().setInt("UDKey_IS_BGM", 0);
    // Written out before the restart, so that the new launch finds it.
    engine::Preferences::instance().flush();
    game.restart();
    game.open(Stage2::scene);
    game.wait(1s);
    EXPECT_FALSE(game.audio().isMusicPlaying());
}

}  // namespace
