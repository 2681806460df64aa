/*
 * Follows the cop of stage 6, who catches an idle prisoner and otherwise walks a round whose
 * length depends on the prisoner's speed. The round is timed on the game's own clock, from the
 * opening of the stage to the last post.
 */
#include "stages/Stage6.h"

#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"

namespace {

struct Stage6Test : GameTest {
    engine::Vec2 copPlace() const { return Autoplayer::placeOf(*game.all<Cop>().front()); }
};

TEST_F(Stage6Test, TheCopCreepsUpOnAPrisonerWhoNeverMoves) {
    game.open(Stage6::scene);
    game.wait(5s);
    EXPECT_FALSE(game.screen<Stage6>()->isDone());
    EXPECT_TRUE(game.waitFor("images/fail/stage2_fail1.png", 8s));
}

TEST_F(Stage6Test, TheCopWalksOneRoundAndIsSlowerForASlowPrisoner) {
    for (const auto& [speed, round] : {std::pair{1, 11.1}, {2, 9.3}, {3, 8.1}}) {
        Playbook::of("Stage6").open(game, speed);
        const double start = game.clock().seconds;
        Autoplayer player(game);
        player.walk({{300, 575}, {220, 575}});
        // Within 0.1 of (0, 240) counts as arrived; the same test two seconds later shows that he
        // stays there.
        const auto atLastPost = [&] { return (copPlace() - engine::Vec2{0, 240}).length() < 0.1f; };
        ASSERT_TRUE(player.waitUntil(atLastPost)) << "speed " << speed;
        EXPECT_NEAR(game.clock().seconds - start, round, 0.1);
        player.wait(2s);
        EXPECT_TRUE(atLastPost());
    }
}

TEST_F(Stage6Test, OnATabletTheGratingsReachTheEdgesOfTheScreen) {
    game.restart({.frame = {768, 1024}});
    game.open(Stage6::scene);
    Autoplayer player(game);
    EXPECT_TRUE(player.walk({{400, 580}, {524, 580}}));
    // The walk must fail without ending the game: he is blocked, not caught, even at x 524.
    EXPECT_FALSE(player.walk({{524, 460}}));
    EXPECT_FALSE(player.isOver());
}

}  // namespace
