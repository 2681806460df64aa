/*
 * Checks the lines of stage 9: where the one with sound is drawn, and how he moves on them. The
 * first test reopens the stage to collect random places, the second climbs and looks at which
 * player picture is shown.
 */
#include "stages/Stage9.h"

#include <set>

#include "network/MemberInfo.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"

namespace {

using Stage9Test = GameTest;

TEST_F(Stage9Test, TheOneSoundLineTurnsUpInEverySlotAndLeadsDownFromEach) {
    std::set<long> places;
    // With equal odds for four slots, 30 draws miss one of them less than once in a thousand runs.
    for (int draw = 0; draw < 30; ++draw) {
        game.open(Stage9::scene);
        ASSERT_EQ(game.sprites("stage9_line.png").size(), 1);
        const long place = std::lround(Autoplayer::placeOf(*game.sprite("stage9_line.png")).x);
        // The second value is true just for a new place, so each slot is played to a win once.
        if (places.insert(place).second) {
            EXPECT_TRUE(Playbook::of("Stage9").playToWin(game)) << place;
        }
    }
    EXPECT_THAT(places, testing::ElementsAre(96, 192, 288, 384));
}

TEST_F(Stage9Test, HeClimbsInHisCostumeAndMustGoBackUpToChangeLines) {
    game.open([] {
        MemberInfo::curChar = 4;
        return Stage9::scene();
    });
    const auto seenFromBehind = [&] {
        // Either of two pictures will do, as the check may fall on either.
        return game.shows("player_back_4_0.png") || game.shows("player_back_4_1.png");
    };
    Autoplayer player(game);
    ASSERT_TRUE(player.walk({{192, 668}, {192, 400}}));
    EXPECT_FALSE(player.walk({{288, 400}}));
    player.wait(0.5s);
    EXPECT_TRUE(seenFromBehind());

    ASSERT_TRUE(player.walk({{192, 668}, {288, 668}}));
    EXPECT_FALSE(seenFromBehind());
    ASSERT_TRUE(player.walk({{288, 600}}));
    EXPECT_TRUE(seenFromBehind());
}

}  // namespace
