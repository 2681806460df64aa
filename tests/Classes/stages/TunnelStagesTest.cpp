/*
 * Tests the tunnel stages 10 to 13: marksmen and crushers, the five levers, the closing walls, and
 * the coin on the detour. Each test opens a stage through its playbook and steers an Autoplayer,
 * borrowing route helpers for stages 11 and 13. Timing is read from the game's clock, and random
 * layouts are sampled by reopening the stage until enough of them have been seen.
 */
#include <set>

#include "framework/Sounds.h"
#include "network/MemberInfo.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"
#include "tests/support/routes/Stage11Routes.h"
#include "tests/support/routes/Stage13Routes.h"

namespace {

using namespace testing;
using Outcome = VQCCLayer::Outcome;

class Stage10Test : public GameTest {
protected:
    std::size_t bullets() const { return game.sprites("images/game/stage10_bullet.png").size(); }
    std::vector<float> crusherHeights() const {
        std::vector<float> heights;
        for (const auto* housing : game.sprites("stage10_obstacle_bg.png"))
            heights.push_back(Autoplayer::placeOf(*housing).y);
        return heights;
    }

    const Playbook& playbook = Playbook::of("Stage10");
};

TEST_F(Stage10Test, MarksmenHoldFireUntilHeMovesAndThenShootInTurn) {
    for (const auto& [speed, interval] : {std::pair{1, 0.6s}, {2, 0.45s}, {3, 0.35s}}) {
        playbook.open(game, speed);
        Autoplayer player(game);
        // Two idle seconds are longer than three intervals at any of the speeds, so a marksman who
        // did not wait for him would have fired by now.
        player.wait(2s);
        EXPECT_TRUE(game.shows("stage10_info.png"));
        EXPECT_EQ(bullets(), 0);

        // His first movement takes the info picture away, and that moment starts the timing of the
        // first shot.
        player.push({0, 1}, [&] { return !game.shows("stage10_info.png"); });
        for (const std::size_t shots : {1, 2}) {
            const double before = game.clock().seconds;
            // He keeps moving until the next bullet exists. Both the first and the second shot
            // must take one interval, such as 0.6s each at speed 1, to within 0.02s.
            player.push({-0.2f, 1}, [&] { return bullets() == shots; });
            EXPECT_NEAR(game.clock().seconds - before, interval.count(), 0.02) << "speed " << speed;
        }
    }
}

TEST_F(Stage10Test, TheRaceIsWonAtEachSpeedWhereverTheCrushersStand) {
    constexpr int kBands = 20;
    game.drawEvery = 0;
    for (const int speed : {1, 2, 3}) {
        // Only draws that put a crusher into a band of heights where it has not stood yet are played.
        std::set<std::pair<int, int>> seen;
        // There are 20 bands for each of two crushers, so 40 pairs in all. The loop stops once all
        // are seen or after 400 draws, and the check after it fails if any band was missed.
        for (int draw = 0; draw < 20 * kBands && seen.size() < 2 * kBands; ++draw) {
            playbook.open(game, speed);
            const std::vector<float> heights = crusherHeights();
            // The range keeps the band between 0 and 19; a height of 500 would give band 20 and
            // spoil the count.
            ASSERT_THAT(heights, Each(AllOf(Ge(300), Le(499))));
            const std::size_t known = seen.size();
            // The cast applies before the multiplication, so the rest is whole-number arithmetic:
            // height 437 gives 137 * 20 / 200, which is band 13.
            for (const int crusher : {0, 1})
                seen.emplace(crusher, static_cast<int>(heights.at(crusher) - 300) * kBands / 200);
            // Neither crusher stands in a new band, so the slow part, playing the race, is
            // skipped.
            if (seen.size() == known) continue;

            Autoplayer player(game);
            playbook.win(player);
            ASSERT_EQ(player.stage().outcome(), Outcome::Cleared)
                << "speed " << speed << ", crushers at " << heights[0] << " and " << heights[1];
        }
        EXPECT_EQ(seen.size(), 2 * kBands);
    }
}

TEST_F(Stage10Test, TheSwitchKnocksOutAllSevenAndEndsTheShooting) {
    playbook.open(game, 1);
    Autoplayer player(game);
    player.walk({{386, 250}, {386, 540}, {424, 618}});
    player.wait(2s);
    EXPECT_EQ(game.sprites("images/cop_kill_img.png").size(), 7);
    EXPECT_EQ(bullets(), 0);
    EXPECT_EQ(game.heard(sound::kDynamiteBoom), 1);

    EXPECT_TRUE(player.walk({{345, 590}, {345, 140}, {70, 140}}));
    EXPECT_FALSE(player.isOver());
}

using Stage11Test = GameTest;

TEST_F(Stage11Test, AWrongOrderResetsTheLeversAndTheRightOneStillOpensTheWay) {
    Playbook::of("Stage11").open(game, 3);
    Autoplayer player(game);
    // Five pulls but four different levers, so the fifth number must not appear until lever 4 is
    // pulled.
    stage11::pull(player, {1, 2, 3, 5, 5});
    EXPECT_FALSE(game.shows("stage11_num_5.png")) << "a lever counts once";
    stage11::pull(player, {4});
    ASSERT_TRUE(game.shows("stage11_num_5.png"));
    // Numbers show the order of pulling, not the lever: 5 was pulled fourth, so number 4 sits on
    // switch 5.
    EXPECT_EQ(game.sprite("stage11_num_4.png")->position(), game.sprite("stage11_switch_5.png")->position());

    // The order 1, 2, 3, 5, 4 is wrong, so within a second the numbers vanish and the sticks
    // return to -30. A pull right after that must still be ignored.
    ASSERT_TRUE(player.waitUntil([&] { return !game.shows("stage11_num_1.png"); }, 1s));
    for (const auto* stick : game.sprites("stage11_stick.png")) EXPECT_EQ(stick->rotation(), -30);
    stage11::pull(player, {4});
    EXPECT_FALSE(game.shows("stage11_num_1.png")) << "the levers are locked for a second more";

    stage11::pull(player, {1, 2, 3, 4, 5});
    stage11::runForExit(player);
    EXPECT_EQ(player.stage().outcome(), Outcome::Cleared);
}

TEST_F(Stage11Test, AWrongOrderLeavesTheBarrierUp) {
    Playbook::of("Stage11").open(game, 3);
    Autoplayer player(game);
    stage11::pull(player, {5, 4, 3, 2, 1});
    stage11::runForExit(player);
    EXPECT_TRUE(game.shows("images/fail/stage11_fail3.png"));
}

using Stage12Test = GameTest;

TEST_F(Stage12Test, TheWallsStopAndFallSilentWhereTheyHitHim) {
    Playbook::of("Stage12").open(game, 3);
    Autoplayer player(game);
    EXPECT_TRUE(game.audio().isPlaying(sound::kIron));
    // He stands still and is alive at 3.3s; the walls must reach him within the next second.
    player.wait(3.3s);
    EXPECT_FALSE(player.isOver());
    game.wait(1s);
    EXPECT_EQ(player.stage().outcome(), Outcome::Failed);
    EXPECT_FALSE(game.audio().isPlaying(sound::kIron));
    EXPECT_NEAR(Autoplayer::placeOf(*game.sprite("images/game/stage12_left.png")).x, 215, 2);
}

using Stage13Test = GameTest;

TEST_F(Stage13Test, OnlyTheDetourBanksTheCoinOnTheServer) {
    const Playbook& playbook = Playbook::of("Stage13");
    playbook.open(game, 3);
    const int before = game.coinsOnServer();
    // This route wins without the detour and sets the baseline: the server's count must not
    // change.
    ASSERT_TRUE(playbook.playToWin(game));
    EXPECT_EQ(game.coinsOnServer(), before);

    playbook.open(game, 3);
    // The same stage in separate steps, with the detour put in at the fork.
    Autoplayer player(game);
    stage13::walkToFork(player);
    stage13::fetchCoin(player);
    EXPECT_FALSE(game.shows("images/game_coin_img.png"));
    stage13::walkFromForkToExit(player);
    EXPECT_EQ(player.stage().outcome(), Outcome::Cleared);
    EXPECT_EQ(MemberInfo::coin, before + 1);
    EXPECT_EQ(game.coinsOnServer(), before + 1);
}

}  // namespace
