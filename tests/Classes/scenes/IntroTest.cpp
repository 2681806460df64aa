/*
 * Plays the story on the simulated clock, once to its end and once skipped after 5 s, and checks
 * that both ways open Stage1 and mark the story as seen.
 */
#include "scenes/Intro.h"

#include "engine/io/Preferences.h"
#include "stages/Stage1.h"
#include "tests/support/GameTest.h"

namespace {

class StoryTest : public GameTest {
protected:
    StoryTest() { game.open(Intro::scene); }
    static bool storySeen() { return engine::Preferences::instance().getBool(kStorySeenKey); }
};

TEST_F(StoryTest, TellsItsSixLinesAndThenOpensTheTutorial) {
    for (const char* line :
         {"?", "....???", "!?!?!?!?!?!?!?!?!?!?!?!?!?!", "깨어나 보니 모든 기억이 사라졌다.",
          "이대로 여기서 지낼수는 없어.", "일단 탈출을 시도해보자."}) {
        // Each line takes 1.9 + 2.5 = 4.4 s, so six end at 26.4 s, just before the story is marked
        // as seen.
        game.wait(1.9s);
        ASSERT_TRUE(game.showsText(line)) << line;
        EXPECT_EQ(game.label(line)->text(), line);
        game.wait(2.5s);
    }
    EXPECT_FALSE(storySeen()) << "at 26.4 s";
    game.wait(0.2s);
    EXPECT_TRUE(storySeen());
    EXPECT_TRUE(game.screen<Stage1>());
}

TEST_F(StoryTest, ASkippedStoryStaysSeenAfterARestart) {
    game.wait(5s);
    game.tap("images/intro_skip.png");
    game.step();
    EXPECT_TRUE(game.screen<Stage1>());
    EXPECT_TRUE(game.director().isFading());
    game.restart();
    EXPECT_TRUE(storySeen());
}

}  // namespace
