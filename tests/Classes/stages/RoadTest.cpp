/*
 * Checks the bus ride through stages 17 to 19 and the traffic of stage 20, mostly by timing: what
 * has happened just before a moment and just after it. A test opens its stage through the
 * playbook, moves the prisoner with an Autoplayer, and then reads sprite positions, sounds and the
 * outcome. The waits add up from the opening of the stage, so changing one shifts the checks after
 * it.
 */
#include "framework/Sounds.h"
#include "stages/Stage18.h"
#include "stages/Stage20.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"

namespace {

using Outcome = VQCCLayer::Outcome;

class RoadTest : public GameTest {
protected:
    Autoplayer play(const std::string& stage, int speed = 1) {
        Playbook::of(stage).open(game, speed);
        return Autoplayer(game);
    }
    float xOf(const std::string& picture) { return Autoplayer::placeOf(*game.sprite(picture)).x; }
};

TEST_F(RoadTest, TheBusCarriesThePrisonerFromStopToStop) {
    // Only the first stage is opened; each win has to bring up the next screen by itself, or the
    // following playToWin has nothing to play.
    Playbook::of("Stage17").open(game, 1);
    for (const char* stage : {"Stage17", "Stage18", "Stage19"})
        ASSERT_TRUE(Playbook::of(stage).playToWin(game)) << stage;
    EXPECT_TRUE(game.screen<Stage20>());
}

TEST_F(RoadTest, TheShutDoorHoldsHimBackAndThenTheBusLeavesWithHim) {
    Autoplayer player = play("Stage17", 3);
    player.walk({{186, 110}});
    player.wait(4.8s);
    // At about 5s the door is still shut, so 0.7s of pushing upward must leave him below y 196.
    // The same push, held longer, then takes him in.
    player.push(
        {0, 1}, [] { return false; }, 0.7s);
    EXPECT_LT(player.position().y, 196);

    // He aims a little wide, and the doorway guides him in.
    player.push(
        {0, 1}, [] { return false; }, 3s);
    ASSERT_EQ(player.stage().outcome(), Outcome::Cleared);
    game.wait(4s);
    EXPECT_FALSE(player.stage().prisoner().sprite->isVisible());
    EXPECT_GT(xOf("images/game/stage17_bus.png"), 250);
    EXPECT_EQ(game.heard(sound::kBus), 2);
    EXPECT_TRUE(game.waitUntil([&] { return game.screen<Stage18>(); }, 1s));
}

TEST_F(RoadTest, NoBusComesAfterAFail) {
    play("Stage17").walk({{50, 250}});
    game.wait(6s);
    EXPECT_LT(xOf("images/game/stage17_bus.png"), 0);
    EXPECT_EQ(game.heard(sound::kBus), 0);
}

TEST_F(RoadTest, AFasterPrisonerHasLessTimeToGetOff) {
    // Each limit is bracketed by 0.1s: at speed 1 he is still playing after 5.3s and has failed by
    // 5.5s.
    for (const auto& [speed, limit] : {std::pair{1, 5.4s}, {2, 4.9s}, {3, 4.4s}}) {
        Autoplayer player = play("Stage18", speed);
        player.wait(limit - 0.1s);
        EXPECT_FALSE(player.isOver()) << "speed " << speed;
        player.wait(0.2s);
        EXPECT_TRUE(game.shows("images/fail/stage18_fail1.png")) << "speed " << speed;
    }
}

TEST_F(RoadTest, SeatsBarTheStraightWayToTheBackDoor) {
    Autoplayer player = play("Stage18", 3);
    player.walk({{430, 465}});
    player.wait(5s);
    EXPECT_EQ(player.stage().outcome(), Outcome::Failed);
}

TEST_F(RoadTest, HeCannotMoveUntilTheDoorIsOpenAndTheBusWaitsUntilHeIsOff) {
    Autoplayer player = play("Stage19");
    // He pushes downward all through the first 5.3s and must still stand at y 246.
    player.push(
        {0, -1}, [] { return false; }, 5.3s);
    EXPECT_NEAR(player.position().y, 246, 0.1);

    player.wait(6s);
    // More than 11s after the start the bus has not moved, which shows that it waits for him and
    // not for a clock.
    EXPECT_FLOAT_EQ(xOf("stage19_bus.png"), 230);
    player.walk({{238, 115}});
    player.wait(5s);
    EXPECT_GT(xOf("stage19_bus.png"), 600);
    EXPECT_FALSE(player.isOver());
}

TEST_F(RoadTest, TheCarsKeepComingEvenAfterAFail) {
    play("Stage20").walk({{50, 250}});
    for (int lap = 0; lap < 2; ++lap) {
        // The car first has to leave on the left, below x 0, and then turn up beyond x 480 within
        // a second. Two laps show that this repeats.
        EXPECT_TRUE(game.waitUntil([&] { return xOf("images/game/stage20_car1.png") < 0; }, 7s));
        EXPECT_TRUE(game.waitUntil([&] { return xOf("images/game/stage20_car1.png") > 480; }, 1s));
    }
}

}  // namespace
