// The rules of stages 1, 3, 4 and 5 that their routes do not show.

#include <set>

#include "engine/io/Preferences.h"
#include "framework/Sounds.h"
#include "network/MemberInfo.h"
#include "stages/Stage2.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"

using engine::Vec2;

namespace {

constexpr auto kTalkBox = "images/game_talk_bg.png";
constexpr auto kNextMark = "images/game_talk_next.png";

// Shared by four stages; the aliases below only give each its own suite name.
class CellsTest : public GameTest {
protected:
    Autoplayer enter(const std::string& stage, bool hasKey = true) {
        Playbook::of(stage).open(game, 1, hasKey);
        return Autoplayer(game);
    }
    Vec2 placeOf(const std::string& picture) const { return Autoplayer::placeOf(*game.sprite(picture)); }
};

using Stage1Test = CellsTest;
using Stage3Test = CellsTest;
using Stage4Test = CellsTest;
using Stage5Test = CellsTest;

TEST_F(Stage1Test, ALineMustBeReadBeforeItCanBeTappedAway) {
    Autoplayer player = enter("Stage1");
    const Vec2 start = player.position();
    // The condition is never true, so the push lasts the full 1.5 seconds, and he must still be at
    // the start while the line is up.
    player.push(
        {-1, 0}, [] { return false; }, 1.5s);
    // A tap on the box itself leaves the line showing; it is the tap on the mark that clears it
    // and lets him walk.
    game.tap(kTalkBox);
    EXPECT_TRUE(game.showsText("탈출을 시작해보자."));
    EXPECT_EQ(player.position(), start);

    player.tap(kNextMark);
    EXPECT_FALSE(game.shows(kTalkBox));
    EXPECT_TRUE(player.walk({{200, 140}}));
}

TEST_F(Stage1Test, OnlyTheSecondStepOntoTheBoxGivesTheKeyThatTheDoorNeeds) {
    Autoplayer player = enter("Stage1");
    player.tap(kNextMark);
    player.walk({{171, 160}, {171, 410}});
    EXPECT_NEAR(player.stage().prisoner().sprite->scale().x, 1, 0.05);
    // The first step onto the box, at y = 363, opens it without a key or a line of talk.
    ASSERT_TRUE(player.walk({{200, 385}, {320, 385}, {320, 363}}));
    player.wait(3s);
    EXPECT_TRUE(game.shows("stage1_box_s.png"));
    EXPECT_FALSE(game.shows(kTalkBox));

    // He has to step back to y = 385 and return for this to count as a second step.
    player.walk({{320, 385}, {320, 363}});
    EXPECT_TRUE(game.waitFor("stage1_key_get.png"));
    player.tap(kNextMark);
    // A third step opens the drawer again but gives nothing: three drawer sounds in all, against
    // one glitter for the key.
    EXPECT_TRUE(player.walk({{320, 385}, {320, 363}, {320, 385}}));
    EXPECT_EQ(game.heard(sound::kDrawerOpen), 3);
    EXPECT_EQ(game.heard(sound::kGlitter), 1);

    // He need not aim: the wall leads him to the lock.
    player.walk({{215, 385}});
    // The push ends as soon as the talk box shows; running out the 3 seconds instead would fail
    // the check.
    EXPECT_TRUE(player.push(
        {0, 1}, [&] { return game.shows(kTalkBox); }, 3s));
}

TEST_F(Stage1Test, ClearingItIsRememberedAndOpensStage2) {
    Playbook::of("Stage1").open(game, 1);
    // Checked before the win, so that the true value after it can only come from clearing the
    // stage.
    EXPECT_FALSE(engine::Preferences::instance().getBool(kTutorialClearedKey));
    Playbook::of("Stage1").playToWin(game);
    EXPECT_TRUE(game.screen<Stage2>());
    // The flag is read after a restart, so it has to have been stored and not merely held in
    // memory.
    game.restart();
    EXPECT_TRUE(engine::Preferences::instance().getBool(kTutorialClearedKey));
}

TEST_F(Stage1Test, AKickedBallComesToRestInTheRoom) {
    Autoplayer player = enter("Stage1");
    player.tap(kNextMark);
    const Vec2 before = placeOf("stage1_baseball.png");
    player.walk({{450, 130}, {300, 130}});
    player.wait(2.6s);
    const Vec2 after = placeOf("stage1_baseball.png");
    player.wait(1s);
    // Both halves are needed: the ball must have moved, and a second later its place must be
    // exactly the same, so one that is still creeping fails.
    EXPECT_NE(after, before);
    EXPECT_EQ(placeOf("stage1_baseball.png"), after);
    EXPECT_TRUE((Zone{0, 480, 0, 380}.contains(onStage(after))));
}

// Covers the push, the lean and the release in turn. The first three drives repeat one straight
// push at speeds 1 to 3; the last comes in at a slant.
TEST_F(Stage1Test, APrisonerWhoDrivesTheBallIntoTheFurnitureStaysWhereHeIsLetGo) {
    struct Drive {
        int speed;
        Vec2 from;
        Vec2 way;
        /// Whether the ball ends up held between him and the wall, or slips away along the bed.
        bool pinned;
    };
    for (const Drive drive : {Drive{1, {400, 140}, {1, 0}, true}, Drive{2, {400, 140}, {1, 0}, true},
                              Drive{3, {400, 140}, {1, 0}, true}, Drive{2, {420, 200}, {1, -0.41f}, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "speed " << drive.speed << " from " << drive.from.x << "," << drive.from.y);
        Playbook::of("Stage1").open(game, drive.speed);
        Autoplayer player(game);
        player.tap(kNextMark);
        player.walk({drive.from});
        // Long enough to bring the ball up against the furniture before any measuring starts.
        player.push(
            drive.way, [] { return false; }, 1.2s);

        // However hard he leans on a ball that the wall holds, he gains no ground on it.
        const Vec2 leaning = player.position();
        float budged = 0;
        player.push(
            drive.way,
            [&] {
                // Keeps the greatest distance seen during the half second, not the final one, so a
                // jolt that springs back is caught too.
                budged = std::max(budged, (player.position() - leaning).length());
                return false;
            },
            0.5s);
        // When the ball slips away along the bed he is free to follow it, so the limit holds only
        // for the pinned drives.
        if (drive.pinned) {
            EXPECT_LE(budged, 2);
        }

        player.release();
        // Measured from the moment of release: the squeezed ball must not shove him more than 2
        // units once he stops pushing.
        const Vec2 letGo = player.position();
        player.wait(0.4s);
        EXPECT_LE((player.position() - letGo).length(), 2);
    }
}

TEST_F(Stage3Test, TheSoundLadderIsDrawnAnewForEachAttempt) {
    std::set<bool> sides;
    for (int attempt = 0; attempt < 10; ++attempt) {
        enter("Stage3");
        // Records which side the sound ladder is on. A set of bool holds at most two values, so a
        // size of two means that both layouts came up.
        sides.insert(placeOf("stage3_ladder.png").x < placeOf("stage3_ladder_broken.png").x);
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(Stage4Test, TheRamCanBeCrossedWhileItRests) {
    // A draw that puts it within one short run of the start, and out of the cop's way.
    const Zone nearStart{.minX = 270, .minY = 80, .maxY = 160};
    // The pit's place changes between openings, so the stage is reopened until it falls inside the
    // zone.
    do enter("Stage4");
    while (!nearStart.contains(game.sprite("stage4_obstacle_bg.png")->position()));

    Autoplayer player(game);
    const Vec2 pit = placeOf("stage4_obstacle_bg.png");
    player.wait(1.7s);
    player.walk({pit + Vec2{75, 0}});
    // The ram counts as resting when it is exactly 40 below the pit's centre. Waiting for that
    // moment matters, because the crossing that follows covers 135 units, from 75 right of the
    // centre to 60 left of it.
    player.waitUntil([&] { return placeOf("stage4_obstacle.png").y == pit.y - 40; });
    EXPECT_TRUE(player.walk({pit + Vec2{-60, 0}}));
    EXPECT_FALSE(player.isOver());
}

TEST_F(Stage4Test, TheCoinIsBankedOnce) {
    // Reopens until the pit is at y = 220 or higher, clear of the coin route, whose points lie
    // between y = 40 and y = 100.
    do enter("Stage4");
    while (placeOf("stage4_obstacle_bg.png").y < 220);

    const int before = game.coinsOnServer();
    Autoplayer(game).walk({{380, 100}, {350, 40}, {40, 40}, {40, 90}});
    EXPECT_FALSE(game.shows("images/game_coin_img.png"));
    EXPECT_EQ(game.coinsOnServer(), before + 1);
}

TEST_F(Stage4Test, TheAlarmSpendsTheExtraLifeAndFallsSilentAtTheFail) {
    // The first pass starts with the extra life held and must spend it; the second starts with it
    // spent and must leave it so. Both end in the fail picture.
    for (const int life : {VQEnvironment::kLifeHeld, VQEnvironment::kLifeSpent}) {
        Autoplayer player = enter("Stage4", false);
        MemberInfo::curChar = MemberInfo::kArmour;
        VQEnvironment::getInstance()->IronManLife = life;
        // The winning route is played without the key, which sets off the siren instead of a win.
        Playbook::of("Stage4").win(player);
        player.wait(0.1s);
        EXPECT_TRUE(game.audio().isPlaying(sound::kSiren));
        EXPECT_EQ(VQEnvironment::getInstance()->IronManLife, VQEnvironment::kLifeSpent);
        EXPECT_TRUE(game.waitFor("images/fail/stage2_fail1.png"));
        EXPECT_FALSE(game.audio().isPlaying(sound::kSiren));
    }
    // The count runs over both passes, so the siren is started once in each.
    EXPECT_EQ(game.heard(sound::kSiren), 2);
}

TEST_F(Stage5Test, TheFellowPrisonerGreetsByNameAndTheCopWaits) {
    Autoplayer player = enter("Stage5");
    // Set before he reaches the other prisoner, whose greeting must contain it.
    MemberInfo::nickName = "빠삐용";
    player.walk({{300, 380}, {200, 440}, {60, 440}});
    EXPECT_TRUE(game.sprites("stage5_cliff_bg.png").empty()) << "the pits that he has passed lie open";
    EXPECT_TRUE(game.waitForText("헉ㅋ 빠삐용! 내가 도와줄께!!"));
    // The talk is left unanswered for ten seconds. The taps that follow still find it waiting, so
    // the cop has not ended the stage in the meantime.
    player.wait(10s);
    player.tap(kNextMark);
    EXPECT_TRUE(game.waitFor("stage5_shackle_out.png"));
    player.tap(kNextMark);
    EXPECT_TRUE(game.waitFor("stage5_shackle.png"));
    EXPECT_FALSE(player.stage().prisoner().shackles->isVisible());
    // With the talk over and nobody steering, the prisoner is caught, which shows that the pause
    // was lifted.
    EXPECT_TRUE(game.waitFor("images/fail/stage2_fail1.png")) << "the chase goes on";
}

TEST_F(Stage5Test, InShacklesTheTopGivesTwoHintsAndThenTheYardHoldsStill) {
    Autoplayer player = enter("Stage5");
    player.walk({{290, 330}, {290, 480}, {380, 530}, {380, 690}});
    EXPECT_TRUE(game.waitForText("아직 해야될 일이 남아있다.."));
    player.tap(kNextMark);
    // He has to leave the top and come back to get the second hint.
    player.walk({{380, 605}, {380, 690}});
    EXPECT_TRUE(game.waitForText("이대론 탈출이 불가능 하다.."));
    player.tap(kNextMark);

    // After the second hint nothing more may happen to him: ten idle seconds do not end the stage,
    // and the stick still takes touches.
    player.wait(10s);
    EXPECT_FALSE(player.isOver());
    EXPECT_TRUE(player.stage().stick().isTouchEnable());
}

}  // namespace
