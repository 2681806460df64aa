/*
 * Steps a bare engine frame by frame and checks when its director runs callbacks, swaps scenes,
 * fades and draws. Probe layers append each event to one shared string; take() returns it and
 * empties it, so an expected text covers only what happened since the last take(). Drawing is
 * checked by reading single pixels.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "tests/support/BareEngine.h"

using namespace engine;

namespace {

/// A coloured layer that writes down what happens to it.
struct Probe final : ColorLayer {
    Probe(std::string& journal, std::string name, Color color = kRed)
        : ColorLayer(color), journal(journal), name(std::move(name)) {}
    ~Probe() override { note("gone"); }

    void note(const std::string& event) { journal += name + " " + event + ";"; }
    void onEnter() override { note("enters"); }
    void onTransitionFinished() override { note("settles"); }
    void onExit() override { note("leaves"); }
    void update(float seconds) override {
        note("updates");
        lastSeconds = seconds;
    }

    std::string& journal;
    std::string name;
    float lastSeconds = 0;
};

struct Journal {
    std::string take() { return std::exchange(journal, {}); }
    std::string journal;
};

// Journal must stay ahead of BareEngine: bases are destroyed in reverse, and probes that die with
// the engine still write "gone" into the string.
struct DirectorTest : testing::Test, Journal, BareEngine {
    Probe* request(const std::string& name, Color color = kRed, float fade = 0) {
        auto* probe = make<Probe>(journal, name, color);
        director.replaceScene(Scene::with(probe), fade);
        return probe;
    }
};

TEST_F(DirectorTest, AFrameRunsInOrderAndTheLastSceneRequestWins) {
    Probe* a = request("a");
    a->setUpdating(true);
    a->schedule([a](float) { a->note("steps"); });
    a->after(0, [a] { a->note("acts"); });
    step();
    // What was scheduled before the scene entered does not run in the frame that enters it, but in
    // the next.
    EXPECT_EQ(take(), "a enters;a settles;");

    // Posted first, yet run after the answers and the scene's own steps. Both lambdas hold a bare
    // pointer to a, so they must run before the swap that destroys it later in this frame.
    MainQueue::instance().post([a] { a->note("is posted"); });
    director.hostAnswers().post([a] { a->note("is answered"); });
    request("b");
    request("c");
    step();
    EXPECT_EQ(
        take(),
        "a is answered;a acts;a updates;a steps;a is posted;a leaves;a gone;c enters;c settles;b gone;");
}

TEST_F(DirectorTest, PausedItOnlyTakesInputAndChangesScene) {
    Probe* a = request("a");
    a->setUpdating(true);
    a->listenToBackKey([a] { a->note("hears"); });
    step();
    // However long the frame, update() is told of no more than 1/15 of a second here.
    step(1, 5);
    EXPECT_EQ(a->lastSeconds, 1.f / 15);
    take();

    director.setPaused(true);
    MainQueue::instance().post([this] { journal += "posted;"; });
    step(3);
    director.input().key(Key::Back);
    request("b");
    step();
    // Four paused frames bring no "updates" and no "posted", though a still asks for updates; the
    // posted call waits for the pause to end.
    EXPECT_EQ(take(), "a hears;a leaves;a gone;b enters;b settles;");
    director.setPaused(false);
    step();
    EXPECT_EQ(take(), "posted;");
}

TEST_F(DirectorTest, AFadeSwapsScenesAtHalfTimeAndIgnoresInputToItsEnd) {
    request("a");
    step();
    Probe* b = request("b", {0, 0, 255}, 1);
    b->listenToTouches([b](const Touch&) { b->note("is touched"); });
    take();
    step(16);
    // Both events come while a is still the one drawn, its red down to half of 255. The frames
    // after that pass the swap and bring blue up to half; a is destroyed and b settles only at the
    // end.
    EXPECT_EQ(take(), "a leaves;b enters;");
    EXPECT_NEAR(colorAt(9, 9).r, 128, 4);
    step(30);
    EXPECT_NEAR(colorAt(9, 9).b, 128, 4);
    tap({9, 9});
    step(16);
    touch(TouchPhase::Began, {9, 9});
    EXPECT_EQ(take(), "a gone;b settles;b is touched;");
}

TEST_F(DirectorTest, ChildrenDrawByZAndInheritOpacityOnlyWhereItCascades) {
    auto* parent = scene().add(make<ColorLayer>(kRed, Size{100, 100}));
    parent->add(make<ColorLayer>(kWhite, Size{120, 10}), {.z = -1});
    parent->add(make<ColorLayer>(Color{0, 255, 0}, Size{20, 20}), {.z = 1});
    parent->add(make<ColorLayer>(kBlack, Size{40, 20}));
    parent->add(make<ColorLayer>(Color{0, 0, 255}, Size{30, 20}));
    // Green at z 1 is on top; blue covers black up to x 30 because it was added later at the same
    // z; white at z -1 lies behind the parent and shows only beyond its 100.
    EXPECT_THAT((std::array{colorAt(5, 5), colorAt(25, 5), colorAt(35, 5), colorAt(60, 5), colorAt(110, 5)}),
                testing::ElementsAre(Color{0, 255, 0}, Color{0, 0, 255}, kBlack, kRed, kWhite));

    parent->setOpacity(0);
    EXPECT_EQ(colorAt(110, 5), kWhite);
    parent->setCascadesOpacity(true);
    // The white child now fades with its parent, leaving the black background; the black child
    // ends at x 40.
    EXPECT_EQ(colorAt(110, 5), kBlack);
}

}  // namespace
