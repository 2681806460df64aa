/*
 * Walks stage 8 along fixed paths to check where he falls, what the trees do and which bushes
 * block him. The paths are legs to be chained: each starts near where the one before ends, and
 * their order matters because the way over the gap needs the dead tree felled first.
 */
#include "stages/Stage8.h"

#include "framework/Sounds.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

using Path = std::vector<Vec2>;

const Path kPastDeadTree{{225, 630}, {212, 570}, {212, 490}, {168, 455}};
const Path kFellDeadTree{{225, 630}, {160, 585}};
const Path kOverGap{{212, 570}, {212, 490}, {168, 455}, {168, 345}, {54, 260}, {52, 182}};
const Path kRoundFirstBridge{{52, 125}, {170, 124}, {215, 142}};

using Stage8Test = GameTest;

TEST_F(Stage8Test, HeFallsWhereTheHolesAreDrawn) {
    struct Hole {
        const char* name;
        std::vector<Path> approach;
        Vec2 beyond;
        Vec2 brink;
    };
    const Hole holes[] = {
        {"the gap, with the tree standing", {kPastDeadTree}, {168, 345}, {168, 423}},
        {"the pit, under the fallen tree", {kFellDeadTree}, {160, 455}, {160, 540}},
        {"the first bridge", {kFellDeadTree, kOverGap}, {200, 182}, {95, 182}},
        {"the second bridge", {kFellDeadTree, kOverGap, kRoundFirstBridge}, {350, 142}, {260, 142}},
    };
    // Each hole gets a fresh stage. The approach must succeed in full; the walk to the far side
    // must then end in a fall.
    for (const Hole& hole : holes) {
        SCOPED_TRACE(hole.name);
        game.open(Stage8::scene);
        Autoplayer player(game);
        for (const Path& path : hole.approach) ASSERT_TRUE(player.walk(path));
        player.walk({hole.beyond});
        EXPECT_TRUE(game.shows("images/fail/stage8_fail1.png"));
        // Within 8 units of the brink, so a fall at some other point of the way does not pass.
        EXPECT_LT((player.position() - hole.brink).length(), 8);
    }
}

TEST_F(Stage8Test, ThePineFallsOnceAndTheBushesOnlyBlock) {
    game.open(Stage8::scene);
    Autoplayer player(game);
    EXPECT_FALSE(player.walk({{280, 760}}));
    // He reaches (424, 550) twice, yet the tree sound may be heard only once.
    EXPECT_TRUE(player.walk({{350, 635}, {424, 550}, {400, 590}, {424, 550}}));
    EXPECT_EQ(game.sprite("stage8_tree.png")->rotation(), -160);
    EXPECT_EQ(game.heard(sound::kTreeAttack1), 1);

    EXPECT_TRUE(player.walk({{350, 635}, {280, 660}}) && player.walk(kPastDeadTree));
    EXPECT_FALSE(player.walk({{20, 455}}));
    EXPECT_FALSE(player.isOver());
}

}  // namespace
