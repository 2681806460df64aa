/*
 * Tests the two games of stage 23: fishing, where arrows must be keyed in order against a clock,
 * and a jigsaw of a ship. Each fixture opens its own part in the constructor, the fishing one also
 * playing up to the point where the arrows appear, so the clock is already running when a test
 * body begins. The jigsaw tests move pieces by drags or raw touches and compare positions exactly.
 */
#include "framework/Sounds.h"
#include "network/MemberInfo.h"
#include "stages/Stage23_fishing.h"
#include "stages/Stage24_ship.h"
#include "tests/support/GameTest.h"
#include "tests/support/Playbook.h"
#include "tests/support/routes/Stage23Routes.h"

using namespace engine;
using namespace stage23;

namespace {

constexpr auto kFailPicture = "images/fail/stage23_fishing_fail1.png";

class FishingTest : public GameTest {
protected:
    FishingTest() {
        Playbook::of("Stage23_fishing").open(game, 1);
        Autoplayer player(game);
        goFishing(player);
    }
};

TEST_F(FishingTest, TheClockCountsFiveSecondsDownAndThenFallsSilent) {
    // Each pass lasts one second and looks 0.9s into it, so 5 is expected at 0.9s, 4 at 1.9s and 1
    // at 4.9s. The fail picture is due just after the fifth second.
    for (int digit = 5; digit >= 1; --digit) {
        game.wait(0.9s);
        EXPECT_TRUE(game.shows(fmt::format("stage23_fishing_num_{}.png", digit)));
        EXPECT_TRUE(game.audio().isPlaying(sound::kClock));
        game.wait(0.1s);
    }
    EXPECT_TRUE(game.waitFor(kFailPicture, 0.2s));
    EXPECT_FALSE(game.audio().isPlaying(sound::kClock));
}

TEST_F(FishingTest, EachRightKeyClearsTheFirstArrowAndAWrongOneFailsAtOnce) {
    const std::vector<std::string> drawn = arrows(game);
    ASSERT_EQ(drawn.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        pressKey(game, drawn[i]);
        // After the first key the list must equal drawn without its first entry, and after the
        // fifth one arrow is left for the wrong key to fail on.
        EXPECT_EQ(arrows(game), std::vector(drawn.begin() + i + 1, drawn.end()));
    }
    pressWrongKey(game);
    EXPECT_TRUE(game.shows(kFailPicture));
}

TEST_F(FishingTest, TheArmourBuysAnotherTryFromTheBeachAndTheKeysAreDeadMeanwhile) {
    MemberInfo::curChar = MemberInfo::kArmour;
    VQEnvironment::getInstance()->IronManLife = VQEnvironment::kLifeHeld;
    pressWrongKey(game);
    // These are the right keys in the right order, so all six arrows remaining shows that input is
    // ignored after the mistake.
    for (const std::string& direction : arrows(game)) pressKey(game, direction);
    EXPECT_EQ(arrows(game).size(), 6u);
    game.wait(1.6s);
    ASSERT_TRUE(game.screen<Stage23_fishing>());
    EXPECT_EQ(Autoplayer(game).position(), (Vec2{430, 100}));
}

class JigsawTest : public GameTest {
protected:
    JigsawTest() { Playbook::of("Stage23_ship").open(game, 1); }

    Vec2 at(int number) const { return piece(game, number)->position(); }
    /// Moves it there in one jump, so that it passes nothing on the way.
    void drop(int number, Vec2 to) { game.drag(at(number), to, 0s); }
};

TEST_F(JigsawTest, APieceSnapsInWithinSixUnitsAndThenStays) {
    // 6.1 units off is just too far and the piece stays loose; the next drop, 6 units off along
    // the other axis, is just near enough.
    drop(0, placeOfPiece(0) + Vec2{6.1f, 0});
    EXPECT_EQ(game.heard(sound::kShipPiece), 0);
    drop(0, placeOfPiece(0) + Vec2{0, 6});
    EXPECT_EQ(game.heard(sound::kShipPiece), 1);
    drop(0, {100, 100});
    EXPECT_EQ(at(0), placeOfPiece(0));
}

TEST_F(JigsawTest, OneFingerHoldsTheDragUntilItLiftsOrIsCancelled) {
    const Vec2 grip{10, 5};
    const Vec2 start = at(3);
    // The finger takes hold off centre, and the piece keeps that offset. Adding the same grip to
    // the target therefore puts the piece exactly on its place.
    game.touch(TouchPhase::Began, at(2) + grip, 1);
    game.touch(TouchPhase::Moved, placeOfPiece(2) + grip, 1);
    game.step();
    // The piece has snapped in and no longer follows, but finger 1 is still down, so the attempt
    // to drag piece 3 must do nothing until the touch is cancelled.
    game.touch(TouchPhase::Moved, {240, 700}, 1);
    drop(3, {240, 650});
    EXPECT_EQ(at(2), placeOfPiece(2));
    EXPECT_EQ(at(3), start);

    game.touch(TouchPhase::Cancelled, {240, 700}, 1);
    drop(3, {240, 650});
    EXPECT_EQ(at(3), (Vec2{240, 650}));
}

TEST_F(JigsawTest, OfPiecesOnOneSpotTheLowestNumberIsPicked) {
    const Vec2 heap{240, 650};
    drop(1, heap);
    drop(6, heap);
    game.drag(heap, {100, 650});
    EXPECT_EQ(at(1), (Vec2{100, 650}));
    EXPECT_EQ(at(6), heap);
}

TEST_F(JigsawTest, APieceCannotBeDraggedOutOfSight) {
    // The target is off to the right and below, so both coordinates are held at the edge, x at 480
    // and y at 0.
    drop(4, {900, -300});
    EXPECT_EQ(at(4), onStage({480, 0}));
}

TEST_F(JigsawTest, ThePiecesMakeUpTheFinishedShipWhichSailsThreeSecondsLater) {
    std::vector<Sprite*> pieces;
    for (int number = 0; number < 8; ++number) {
        pieces.push_back(piece(game, number));
        drop(number, placeOfPiece(number));
    }
    Sprite* ship = game.sprite("stage23_ship_original.png");
    ASSERT_TRUE(ship);
    EXPECT_EQ(game.heard(sound::kGlitter), 1);

    // The finished picture is taken first, then hidden and replaced by the eight pieces for a
    // second shot. Both come from the same scene, so a difference in red above 48 marks a gap or
    // an overlap between pieces.
    const Image whole = game.director().screenshot();
    ship->setVisible(false);
    for (Sprite* each : pieces) each->setVisible(true);
    const Image joined = game.director().screenshot();
    int gaps = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x)
            gaps += std::abs(whole.pixel(x, y).r - joined.pixel(x, y).r) > 48;
    }
    // Where a cut crosses the soft edge of the ship, a stray pixel is drawn twice.
    EXPECT_LE(gaps, 3);

    game.wait(2.9s);
    EXPECT_FALSE(game.screen<Stage24_ship>());
    game.wait(0.2s);
    EXPECT_TRUE(game.screen<Stage24_ship>());
}

}  // namespace
