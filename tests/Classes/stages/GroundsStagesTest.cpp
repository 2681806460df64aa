// Stages 14 to 16: the minefield, the front gate and the iron walls.

#include "framework/Sounds.h"
#include "stages/Cop.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"

using namespace engine;
using Outcome = VQCCLayer::Outcome;

namespace {

constexpr auto kMine = "stage14_mine.png";
constexpr auto kCap = "player_cap.png";
constexpr auto kLeftWall = "images/game/stage16_left.png";

using Stage14Test = GameTest;
using Stage16Test = GameTest;

TEST_F(Stage14Test, AMineShowsOnlyWhileHeIsNearIt) {
    Playbook::of("Stage14").open(game, 1);
    Autoplayer player(game);
    // The pairs put him at y 86, 94 and 86 on the line x 250, so the mine must appear somewhere
    // between 114 and 106 units below y 200 and vanish again when he backs off.
    for (const auto& [distance, shown] : {std::pair{114.f, false}, {106.f, true}, {114.f, false}}) {
        player.walk({{250, 200 - distance}}, 0.3f);
        player.wait(0.1s);
        EXPECT_EQ(game.shows(kMine), shown) << "at " << distance;
    }
}

TEST_F(Stage14Test, ACarefulWalkerStopsInTimeAtTopSpeedAndOneStepMoreSetsItOff) {
    Playbook::of("Stage14").open(game, 3);
    Autoplayer player(game);
    player.walk({{370, 60}, {250, 60}});
    const Vec2 carefully{0, 0.5f};
    // Half a tilt upward brings him near slowly; the push ends as soon as the mine shows, and the
    // assertion fails if it has not shown within the push's time limit.
    ASSERT_TRUE(player.push(carefully, [&] { return game.shows(kMine); }));
    // The condition stays false, so this push runs its full 0.4s, standing for a late reaction.
    // Only the longer walk to y 200 afterwards may set the mine off.
    player.push(
        carefully, [] { return false; }, 0.4s);
    player.wait(1s);
    EXPECT_EQ(player.stage().outcome(), Outcome::Open);

    player.walk({{250, 200}});
    EXPECT_EQ(player.stage().outcome(), Outcome::Failed);
    EXPECT_EQ(game.heard(sound::kMine), 1);
}

struct Stage15Test : GameTest {
    /// Opens the stage and walks round to the open side of the booth.
    std::unique_ptr<Autoplayer> comeToTheBooth(int speed) {
        Playbook::of("Stage15").open(game, speed);
        auto player = std::make_unique<Autoplayer>(game);
        player->walk({{430, 190}, {75, 190}, {75, 480}, {380, 480}});
        return player;
    }
};

TEST_F(Stage15Test, TheBoothGuidesARoughAimToTheCap) {
    for (const int speed : {1, 3}) {
        // He starts left from x 380 at three heights 25 units apart and steers no further, so the
        // booth itself has to correct the two that are off.
        for (const float height : {300.f, 325.f, 350.f}) {
            const auto player = comeToTheBooth(speed);
            player->walk({{380, height}});
            EXPECT_FALSE(game.shows(kCap));
            EXPECT_TRUE(player->push(
                {-1, 0}, [&] { return game.shows(kCap); }, 2s))
                << "speed " << speed << ", from height " << height;
        }
    }
}

TEST_F(Stage15Test, InTheCapHeIsIgnoredByThePatrolAndWavedThroughOnce) {
    const auto player = comeToTheBooth(3);
    player->walk({{380, 325}, {270, 325}, {380, 325}, {380, 480}, {75, 480}, {75, 80}});
    player->wait(6s);
    ASSERT_EQ(player->stage().outcome(), Outcome::Open);
    EXPECT_TRUE(game.shows(kCap));
    EXPECT_EQ(game.heard(sound::kItemFound), 1);

    // He goes up to y 610 twice. The exact position checked next shows that the third cop has
    // stopped at (450, 596) by then.
    player->walk({{75, 480}, {300, 500}, {300, 610}, {300, 500}, {300, 610}});
    player->wait(1s);
    EXPECT_EQ(Autoplayer::placeOf(*game.all<Cop>().at(2)), (Vec2{450, 596}));

    // Hugging the wall, he is still at a height that counts as the gate.
    player->push(
        {1, 1}, [] { return false; }, 2s);
    EXPECT_EQ(player->stage().outcome(), Outcome::Cleared);
}

TEST_F(Stage15Test, TheAlarmRootsHimToTheSpotAndEndsInACatch) {
    // Each path is one separate way of raising the alarm. The walk has to return false because he
    // is stopped before its last point, with the stick dead while the outcome is still open; the
    // catch follows within 0.6s.
    const std::vector<Vec2> trespasses[] = {{{215, 500}, {222, 635}, {300, 635}}, {{390, 500}, {390, 640}}};
    for (const auto& trespass : trespasses) {
        const auto player = comeToTheBooth(3);
        // Taken afresh on each pass, so the check below counts just the strike of this catch.
        const int strikes = game.heard(sound::kStrike);
        EXPECT_FALSE(player->walk(trespass));
        EXPECT_FALSE(player->stage().stick().isTouchEnable());
        EXPECT_EQ(player->stage().outcome(), Outcome::Open);
        player->wait(0.6s);
        EXPECT_TRUE(game.shows("images/fail/stage2_fail1.png"));
        EXPECT_EQ(game.heard(sound::kStrike), strikes + 1);
    }
}

TEST_F(Stage16Test, NoLaneIsSafeEvenOnAWideScreen) {
    game.restart({.frame = kFrames[1]});
    // The lanes lie at 240 and 285 units to either side, so the outer two fall beyond the 0 to 480
    // range and need the wide frame set above.
    for (const float x : {-45.f, 240.f, 525.f}) {
        Playbook::of("Stage16").open(game, 3);
        Autoplayer player(game);
        player.walk({{x, 600}, {x, 330}});
        player.wait(3s);
        EXPECT_EQ(player.stage().outcome(), Outcome::Failed) << "in lane " << x;
    }
}

TEST_F(Stage16Test, IronSoundsAtEveryTurnUntilAHitStopsTheWalls) {
    Playbook::of("Stage16").open(game, 3);
    Autoplayer player(game);
    // The pauses add up to 1.9, 2.1, 2.9 and 3.1s, with 1, 2, 2 and 3 clangs heard by then. That
    // pins the second clang near 2s and the third near 3s.
    for (const auto& [pause, clangs] : {std::pair{1.9s, 1}, {0.2s, 2}, {0.8s, 2}, {0.2s, 3}}) {
        player.wait(pause);
        EXPECT_EQ(game.heard(sound::kIron), clangs);
    }

    player.walk({{240, 400}});
    player.wait(3s);
    const Vec2 stoppedAt = game.sprite(kLeftWall)->position();
    game.wait(1s);
    EXPECT_EQ(game.sprite(kLeftWall)->position(), stoppedAt);
    EXPECT_FALSE(game.audio().isPlaying(sound::kIron));
}

}  // namespace
