/*
 * Drives the joystick of a real Stage2 with scripted touches and reads back its velocity. A test
 * opens the stage, puts a finger down and moves it; the velocity depends on the finger's offset
 * from the stick's centre and on the speed setting.
 */
#include "network/MemberInfo.h"
#include "stages/Stage2.h"
#include "tests/support/GameTest.h"

using namespace engine;
using enum TouchPhase;

namespace {

struct JoystickTest : GameTest {
    const Joystick& open(int speed = 1) {
        game.open([&] {
            // Set before the stage is built, so that the stick is created under this speed.
            MemberInfo::setSpeed(speed);
            return Stage2::scene();
        });
        return game.screen<Stage2>()->stick();
    }
};

TEST_F(JoystickTest, TheOffsetAndTheSpeedSettingGiveTheVelocity) {
    // Full speed is 5, 7 or 9 for settings 1 to 3. An offset of 10 gives 10/36 of it, while 30
    // already gives it all and lights the background. (-30, -40) is 50 long, so the result is 9
    // times (-0.6, -0.8).
    const struct {
        int speed;
        Vec2 offset, velocity;
        bool lit;
    } cases[] = {{1, {10, 0}, {5 * 10.f / 36, 0}, false},
                 {2, {0, 30}, {0, 7}, true},
                 {3, {-30, -40}, {-5.4f, -7.2f}, true}};
    for (const auto& [speed, offset, velocity, lit] : cases) {
        const Joystick& stick = open(speed);
        game.touch(Began, {200, 200});
        game.touch(Moved, Vec2{200, 200} + offset);
        EXPECT_LT((stick.getVelocity() - velocity).length(), 1e-4f) << speed;
        EXPECT_EQ(game.shows("images/joystick_background_s.png"), lit);
        game.touch(Cancelled, {});
        EXPECT_EQ(stick.getVelocity(), Vec2{});
        EXPECT_FALSE(game.shows("images/joystick_thumb.png"));
    }
}

TEST_F(JoystickTest, OnlyTheFirstFingerInTheLowerHalfSteers) {
    const Joystick& stick = open();
    // A height of 400 is already too high; 399 is accepted.
    game.touch(Began, {200, 400}, 1);
    EXPECT_FALSE(stick.isMove());
    game.touch(Began, {200, 399}, 2);
    game.touch(Began, {100, 200}, 3);
    game.touch(Moved, {150, 200}, 3);
    game.touch(Ended, {150, 200}, 3);
    EXPECT_TRUE(stick.isMove());
    EXPECT_EQ(stick.getVelocity(), Vec2{});
}

TEST_F(JoystickTest, TheCentreTrailsAFarFingerSoThatTurningBackIsQuick) {
    const Joystick& stick = open();
    game.touch(Began, {100, 200});
    for (float x = 105; x <= 400; x += 5) game.touch(Moved, {x, 200});
    // Were the centre still at 100, this would be full speed to the right.
    game.touch(Moved, {310, 200});
    EXPECT_FLOAT_EQ(stick.getVelocity().x, -5);
}

}  // namespace
