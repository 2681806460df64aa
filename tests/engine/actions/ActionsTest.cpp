/*
 * Runs actions on a sprite, advances the engine by hand and compares where the sprite ends up,
 * mostly without any tolerance. Time passes only through step and pass, so each test decides
 * exactly how far its actions have come when it looks.
 */
#include "engine/actions/Actions.h"

#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "tests/support/BareEngine.h"

using namespace engine;

namespace {

// A sixteenth of a second is exact in binary, so pass(0.5f) makes 8 steps that add up to exactly
// half a second. Lengths that are not multiples of a sixteenth are cut down to one.
struct ActionsTest : testing::Test, BareEngine {
    /// Advances by exactly this long.
    void pass(float seconds) { step(static_cast<int>(seconds * 16), 1.f / 16); }

    Ref<Sprite> node = scene().add(Sprite::create("images/progress_img.png"), {.at = Vec2{100.3f, 200.7f}});
};

TEST_F(ActionsTest, EndExactlyOnTheirTargets) {
    node->run(act::spawn(act::easeIn(act::moveTo(0.37, {0.1f, 33.3f}), 6), act::scaleTo(0.21, 0.7f),
                         act::rotateTo(0.13, 350), act::fadeTo(0.3, 80), act::blink(0.33, 3)));
    step(30);
    EXPECT_EQ(node->position(), (Vec2{0.1f, 33.3f}));
    EXPECT_EQ(node->scale(), (Vec2{0.7f, 0.7f}));
    EXPECT_EQ(node->rotation(), 350);
    EXPECT_EQ(node->opacity(), 80);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, RepeatsCarryLeftOverTimeAndNeverDrift) {
    node->setPosition({10, 145});
    std::vector<float> restingHeights;
    node->run(act::forever(act::easeOut(act::moveBy(0.11, {0, 66}), 2),
                           act::easeIn(act::moveBy(0.14, {0, -66}), 2),
                           act::call([&] { restingHeights.push_back(node->y()); })));
    // A round lasts 0.11 + 0.14 = 0.25 seconds, so 100 seconds at 60 steps each hold 400 rounds;
    // the extra step carries the last one over its end. Time dropped between moves would lose
    // rounds, and rounding that piled up would shift the heights from 145.
    step(60 * 100 + 1);
    EXPECT_EQ(restingHeights, std::vector<float>(400, 145));
}

TEST_F(ActionsTest, PathsPassThroughTheirMiddles) {
    // Expected after half a second. Easing in with rate 2 gives 0.5 squared, a quarter of the way;
    // easing out over 2 seconds gives the root of 0.25, half the way. The jump adds its full 130
    // to half of the 20 it climbs. In the last pair the shorter move has already ended and keeps
    // its 40.
    const std::pair<ActionRef, Vec2> paths[] = {
        {act::easeIn(act::moveBy(1, {100, 0}), 2), {25, 0}},
        {act::easeOut(act::moveBy(2, {100, 0}), 2), {50, 0}},
        {act::jumpTo(1, {100, 20}, 130), {50, 140}},
        {act::bezierTo(1, {0, 80}, {80, 80}, {80, 0}), {40, 60}},
        {act::spawn(act::moveBy(1, {100, 0}), act::moveBy(0.25, {0, 40})), {50, 40}},
    };
    for (const auto& [action, expected] : paths) {
        node->stopAllActions();
        node->setPosition({});
        node->run(action);
        pass(0.5f);
        EXPECT_LT((node->position() - expected).length(), 0.001f) << expected.x << ", " << expected.y;
    }
}

TEST_F(ActionsTest, ACallbackMayStopItsActionOrDestroyItsNode) {
    int calls = 0;
    const auto count = [&] { return act::call([&] { ++calls; }); };
    const ActionRef finished = node->run(count());
    node->run(act::sequence(count(), act::call([&] { node->stopAllActions(); }), count()));
    node->run(count());
    step();
    node->stop(finished);
    // One call from the first action and one from the start of the sequence. Stopping everything
    // then drops the rest of the sequence and the third action.
    EXPECT_EQ(calls, 2);

    scene().add(make<Node>())->run(act::sequence(act::delay(0.05), act::removeSelf(), count()));
    step(10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(ActionsTest, ANewFrameResizesAndAnOrbitLeavesTheBoxAlone) {
    node->run(act::spawn(act::animate({"images/progress_img.png", "images/popup_btn_n.png"}, 0.25),
                         act::orbit(2, 360)));
    pass(0.5f);
    // Half a second of a 2 second orbit is 90 degrees, so nothing of the sprite is drawn, yet its
    // box keeps the frame's full size.
    EXPECT_EQ(node->boundingBox().size, (Size{340, 50}));
    EXPECT_EQ(colorAt(140, 200), kBlack) << "seen edge on";
}

}  // namespace
