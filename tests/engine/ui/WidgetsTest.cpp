#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "tests/support/BareEngine.h"

using namespace engine;
using enum TouchPhase;

namespace {

constexpr auto kPicture = "images/progress_img.png";
/// The share of a finger's move that content just past an end follows.
constexpr float kOverscrollGrip = 0.4f;

struct Rows final : TableSource {
    int rowCount() const override { return count; }
    float rowHeight() const override { return 50; }
    float contentHeight() const override { return TableSource::contentHeight() + roomBelow; }
    void fillCell(Node& cell, int row) override {
        cell.setTag(row);
        filled.insert(row);
    }
    void cellWillRecycle(Node& cell) override { filled.erase(cell.tag()); }

    int count = 100;
    float roomBelow = 0;
    /// The rows whose cells are in use.
    std::set<int> filled;
};

struct Heard {
    std::string take() { return std::exchange(heard, {}); }
    std::string heard;
    Rows rows;
};

struct WidgetsTest : testing::Test, Heard, BareEngine {
    Menu* addMenu(const std::string& name, Node& parent) {
        auto* menu = parent.add(make<Menu>());
        menu->add(MenuItem::create(kPicture, kPicture, [this, name] { heard += name; }),
                  {.at = Vec2{100, 100}});
        return menu;
    }

    void swipe(Vec2 from, float perFrame, int frames) {
        touch(Began, from);
        for (; frames > 0; --frames) {
            touch(Moved, from += {0, perFrame});
            step();
        }
        touch(Ended, from);
    }
};

TEST_F(WidgetsTest, TheTopmostUsableWidgetTakesATouchAndListenersGetTheRest) {
    Menu* low = addMenu("low", scene());
    Node* layer = scene().add(make<ColorLayer>(kBlack));
    Menu* high = addMenu("high", *layer);
    Node* cover = scene().add(make<ColorLayer>(kBlack));
    cover->listenToTouches([this](const Touch& touch) { heard += touch.isOver() ? "listener" : ""; });

    const std::pair<std::function<void()>, std::string> steps[] = {
        {[] {}, "high"},
        {[&] { high->setEnabled(false); }, "low"},
        {[&] { high->setEnabled(true), layer->setVisible(false); }, "low"},
        {[&] { low->removeFromParent(); }, "listener"},
        {[&] { cover->setListenersPaused(true); }, ""},
    };
    for (const auto& [change, expected] : steps) {
        change();
        tap({100, 100});
        EXPECT_EQ(take(), expected);
    }
}

TEST_F(WidgetsTest, APressComesToNothingIfItSlidesOffIsCancelledOrLosesItsMenu) {
    Menu* menu = addMenu("chosen", scene());
    const std::function<void()> mishaps[] = {
        [&] {
            touch(Ended, {300, 300});
        },
        [&] { director.input().cancelTouches(); },
        [&] { menu->removeFromParent(), step(); },
    };
    for (const auto& mishap : mishaps) {
        touch(Began, {100, 100});
        mishap();
        touch(Ended, {100, 100});
        EXPECT_EQ(take(), "");
    }
}

TEST_F(WidgetsTest, AScrollViewClipsItsChildrenAndTakesOverTheirDrags) {
    auto* view = scene().add(make<ScrollView>(Size{200, 200}));
    view->setContentHeight(1000);
    const auto note = [this](Button&, TouchPhase phase) { heard += "bmec"[static_cast<int>(phase)]; };
    view->content().add(Button::create("images/popup_bg.png", "images/popup_bg.png", note),
                        {.at = Vec2{100, 900}});

    tap({100, 100});
    tap({230, 100});
    EXPECT_EQ(take(), "be");
    EXPECT_NE(colorAt(190, 100), kBlack);
    EXPECT_EQ(colorAt(210, 100), kBlack);

    swipe({100, 100}, 5, 10);
    EXPECT_EQ(take(), "bmc");
    EXPECT_EQ(view->offset(), -800 + 45);
}

// A finger that lands on a list while it moves stops it where it stands and presses nothing, neither when it
// lifts at once nor when it drags. On a list at rest, or all but still, it presses what is under it.
TEST_F(WidgetsTest, AFingerOnAMovingListStopsItAndPressesNothing) {
    auto* view = scene().add(make<ScrollView>(Size{200, 200}));
    view->setContentHeight(5000);
    for (int row = 0; row < 100; ++row) {
        auto* button = view->content().add(make<Button>(), {.at = Vec2{100, 25 + 50.f * row}});
        button->setSize({200, 50});
        button->setListener([this, row](Button&, TouchPhase phase) {
            heard += fmt::format("{}{}", row, "bmec"[static_cast<int>(phase)]);
        });
    }
    // A flick from `from` makes the list coast 96 frames; from 600 short of its bottom it reaches the
    // end in 28, goes 8 past it, and springs back in 20 more. A flick down does the same at the top.
    const struct {
        const char* moment;
        float from;
        int frames;
        float drag;
        bool presses;
        float flick = 30;
    } moments[] = {
        {"as the flick leaves", -4800, 1, 0, false},
        {"coasting", -4800, 30, 0, false},
        {"slowing, at a third of a unit a frame", -4800, 90, 0, false},
        {"coasting, and then dragged", -4800, 30, -40, false},
        {"springing back from past the end", -600, 35, 0, false},
        {"springing back from past the end, and then dragged back a little", -600, 30, -8, false},
        {"springing back from past the end, and then dragged back across it", -600, 30, -40, false},
        {"springing back from past the top, and then dragged back across it", -4200, 30, 40, false, -30},
        {"come to rest", -4800, 100, 0, true},
        {"springing back the last unit", -600, 46, 0, true},
    };
    constexpr float kTop = -4800;
    for (const auto& [moment, from, frames, drag, presses, flick] : moments) {
        SCOPED_TRACE(moment);
        view->setOffset(from);
        swipe({100, flick > 0 ? 20.f : 190.f}, flick, 6);
        step(frames);
        take();
        const float stood = view->offset();
        const int row = static_cast<int>(std::floor((100 - stood) / 50));
        // A list that the finger does not hold comes to rest where it stands, or at the end it is past.
        const float rest = std::clamp(stood, kTop, 0.f);
        touch(Began, {100, 100});
        step(5);
        EXPECT_EQ(view->offset(), presses ? rest : stood);
        for (int move = 1; drag != 0 && move <= 4; ++move) {
            touch(Moved, {100, 100 + drag * static_cast<float>(move) / 4});
            step();
        }
        // Caught past an end, the list follows the finger back at the grip's share until it crosses the
        // end, and one for one after.
        const float way = rest + (stood - rest) / kOverscrollGrip + drag;
        const float followed =
            (way - rest) * (stood - rest) > 0 ? rest + kOverscrollGrip * (way - rest) : way;
        EXPECT_FLOAT_EQ(view->offset(), presses ? rest : followed);
        touch(Ended, {100, 100 + drag});
        EXPECT_EQ(take(), presses ? fmt::format("{}b{}e", row, row) : "");
        if (drag != 0) continue;
        step(120);
        EXPECT_EQ(view->offset(), rest);
    }

    // A glide to a place is a move too.
    view->scrollToPercent(0, 0.5f);
    step(10);
    const float stood = view->offset();
    tap({100, 100});
    step(30);
    EXPECT_EQ(view->offset(), stood);
    EXPECT_EQ(take(), "");
}

TEST_F(WidgetsTest, ATableFlingsBouncesAndReusesItsCells) {
    auto* table = scene().add(make<TableView>(rows, Size{200, 200}));
    table->reloadData();
    EXPECT_EQ(table->content().child(0)->toScene()({}), (Vec2{0, 150}));

    swipe({100, 10}, 30, 6);
    step(5);
    const float flungTo = table->offset();
    EXPECT_GT(flungTo, -4800 + 180 + 60);
    table->stopFling();
    step(5);
    EXPECT_EQ(table->offset(), flungTo);

    table->scrollToPercent(100, 0.2f);
    step(13);
    EXPECT_EQ(table->content().child(99)->toScene()({}), Vec2{});
    swipe({100, 10}, 20, 5);
    EXPECT_GT(table->offset(), 0);
    step(90);
    EXPECT_EQ(table->offset(), 0);
    EXPECT_LE(table->content().children().size(), 5u);
}

// Flicked from the middle towards either end, or dragged twice its height past either end, held and let
// go, the content goes no further than a fifth of the view past it in any frame, and comes back to that end.
TEST_F(WidgetsTest, NeitherAFlickNorADragTakesTheRowsOutOfTheView) {
    const struct {
        int rows;
        /// The share of the way from the bottom end to the top where the finger comes down.
        float from;
        float perFrame;
        int frames;
        int held;
    } gestures[] = {
        {100, 0.5f, 300, 3, 0}, {100, 0.5f, -300, 3, 0}, {100, 0.5f, 600, 3, 0}, {100, 0.5f, -600, 3, 0},
        {3, 0, 200, 1, 0},      {3, 0, -200, 1, 0},      {100, 0, 20, 20, 10},   {100, 1, -20, 20, 10},
        {3, 0, 20, 20, 10},     {3, 0, -20, 20, 10},
    };
    for (const auto& [count, from, perFrame, frames, held] : gestures) {
        SCOPED_TRACE(fmt::format("{} rows, {} per frame for {} frames", count, perFrame, frames));
        rows.count = count;
        rows.filled.clear();
        auto* table = scene().add(make<TableView>(rows, Size{200, 200}));
        table->reloadData();
        const float top = table->offset();
        table->setOffset(top * from);
        float beyond = 0;
        const auto watch = [&](int steps) {
            for (; steps > 0; --steps) {
                step();
                beyond = std::max({beyond, table->offset(), top - table->offset()});
                ASSERT_FALSE(rows.filled.empty()) << "at " << table->offset();
            }
        };
        Vec2 finger{100, 100};
        touch(Began, finger);
        for (int frame = 0; frame < frames; ++frame) {
            touch(Moved, finger += {0, perFrame});
            watch(1);
        }
        watch(held);
        touch(Ended, finger);
        watch(120);
        EXPECT_GT(beyond, 0);
        EXPECT_LE(beyond, 40);
        EXPECT_EQ(table->offset(), perFrame > 0 ? 0 : top);
        table->removeFromParent();
    }
}

// Only the part of a drag that lies past an end is resisted, on the way out and on the way back. Content that
// a flick's bounce left past an end, or at the reach, follows a finger that catches it there back toward the
// rows from its first move, at the grip's share until it crosses the end. Pulled on out from the reach or
// beyond, it stays where it is, and a finger that comes back finds it there.
TEST_F(WidgetsTest, ADragBackFromPastAnEndRetracesItsWayOut) {
    auto* view = scene().add(make<ScrollView>(Size{200, 200}));
    view->setContentHeight(1000);
    const struct {
        float from;
        float out;
        float past;
        float back;
        float to;
    } drags[] = {
        {0, 400, 32, -400, 0},
        {-800, -400, -832, 400, -800},
        {-50, 150, 20, -150, -50},
        {0, 100, 20, -150, -50},
        {-800, -100, -820, 150, -750},
        // Caught past an end.
        {4, -1, 3.6f, 1, 4},
        {23.8f, -20, 15.8f, 20, 23.8f},
        {23.8f, -100, -40.5f, 40.5f, 0},
        {23.8f, -100, -40.5f, 100, 23.8f},
        {40, -10, 36, 10, 40},
        {40, -150, -50, 50, 0},
        {-823.8f, 100, -759.5f, -40.5f, -800},
        {-823.8f, 100, -759.5f, -100, -823.8f},
        {-840, 10, -836, -10, -840},
        {-840, 150, -750, -50, -800},
        // Caught at the reach or beyond it, pulled on out and back.
        {40, 20, 40, -20, 40},
        {40, 100, 40, -100, 40},
        {40, 400, 40, -400, 40},
        {39, 400, 39.99379f, -400, 39},
        {50, 100, 50, -100, 50},
        {-840, -20, -840, 20, -840},
        {-840, -100, -840, 100, -840},
        {-840, -400, -840, 400, -840},
        {-839, -400, -839.99379f, 400, -839},
        {-850, -100, -850, 100, -850},
    };
    for (const auto& [from, out, past, back, to] : drags) {
        SCOPED_TRACE(fmt::format("from {} out by {}", from, out));
        view->setOffset(from);
        touch(Began, {100, 100});
        touch(Moved, {100, 100 + out});
        EXPECT_FLOAT_EQ(view->offset(), past);
        touch(Moved, {100, 100 + out + back});
        EXPECT_NEAR(view->offset(), to, 0.01);
        // The finger back where it caught the content shows it exactly where it was.
        if (back == -out) {
            EXPECT_EQ(view->offset(), from);
        }
        touch(Cancelled, {100, 100 + out + back});
    }
    // Caught and pulled on out, it goes no further than the reach, and short of it comes back the way it
    // went.
    for (const float caught : {23.8f, 40.f, -823.8f, -840.f}) {
        SCOPED_TRACE(fmt::format("caught at {}, pulled on out and back", caught));
        const float end = caught > 0 ? 0 : -800;
        view->setOffset(caught);
        touch(Began, {100, 100});
        touch(Moved, {100, 100 + 400 * std::copysign(1.f, caught - end)});
        EXPECT_GE(std::abs(view->offset() - end), std::abs(caught - end));
        EXPECT_LE(std::abs(view->offset() - end), 40);
        touch(Moved, {100, 100});
        if (std::abs(caught - end) < 40) {
            EXPECT_NEAR(view->offset(), caught, 0.01);
        }
        touch(Cancelled, {100, 100});
    }

    // Flicked back toward the rows while still past the end, it coasts on into them as from inside, not
    // braked as it is on the way out.
    for (const float direction : {1.f, -1.f}) {
        const float end = direction > 0 ? 0 : -800;
        view->setOffset(end);
        touch(Began, {100, 100});
        touch(Moved, {100, 100 + 300 * direction});
        step(10);
        touch(Moved, {100, 100 + 10 * direction});
        touch(Ended, {100, 100 + 10 * direction});
        ASSERT_GT(view->offset() * direction, end * direction) << "still past the end";
        step(180);
        EXPECT_LT(view->offset() * direction, end * direction - 150);
    }
}

// A view with no height has no room past its ends at all, and a drag leaves its content a number.
TEST_F(WidgetsTest, AViewWithNoHeightScrollsToNoNaN) {
    auto* flat = scene().add(make<ScrollView>(Size{200, 0}));
    flat->setContentHeight(300);
    touch(Began, {100, 0});
    for (const float y : {-300.f, 0.f, 300.f, 600.f}) {
        touch(Moved, {100, y});
        step();
        EXPECT_FALSE(std::isnan(flat->offset()));
    }
    touch(Ended, {100, 600});
    step(60);
    EXPECT_EQ(flat->offset(), 0);
}

// A list keeps every touch while a finger drags it: a second finger neither presses a row nor moves it.
TEST_F(WidgetsTest, ASecondFingerOnADraggedListPressesNothing) {
    auto* view = scene().add(make<ScrollView>(Size{200, 200}));
    view->setContentHeight(1000);
    const auto note = [this](Button&, TouchPhase phase) { heard += "bmec"[static_cast<int>(phase)]; };
    for (const float y : {450.f, 550.f}) {
        view->content().add(Button::create(kPicture, kPicture, note), {.at = Vec2{100, y}});
    }
    view->setOffset(-400);
    touch(Began, {100, 50});
    touch(Moved, {100, 70});
    step(30);
    EXPECT_EQ(take(), "bc");

    touch(Began, {100, 170}, 1);
    touch(Moved, {100, 190}, 1);
    touch(Ended, {100, 190}, 1);
    EXPECT_EQ(take(), "");
    EXPECT_EQ(view->offset(), -380);

    touch(Ended, {100, 70});
    step(60);
    tap({100, 170});
    EXPECT_EQ(take(), "be");
}

TEST_F(WidgetsTest, TheScrollBarOfAnyLengthOfContentRunsItsWholeTrack) {
    const struct {
        float content;
        /// Of the view's top, under something drawn over it.
        int hidden;
        int barLength;
    } cases[] = {{400, 0, 98}, {500'000, 0, 24}, {400, 10, 93}, {500'000, 10, 24}};
    for (const auto& [content, hidden, barLength] : cases) {
        auto* view = scene().add(make<ScrollView>(Size{200, 200}));
        view->setContentHeight(content);
        view->setScrollBar(4, 2, kWhite);
        view->setScrollBarHiddenTop(static_cast<float>(hidden));
        // The lit rows of the bar's column, from the lowest to the highest.
        const auto bar = [&] {
            const Image shot = director.screenshot();
            std::pair lit{-1, -1};
            for (int y = 0; y < 200; ++y) {
                if (shot.pixel(196, 799 - y).withAlpha(255) != kWhite) continue;
                if (lit.first < 0) lit.first = y;
                lit.second = y;
            }
            return lit;
        };
        swipe({100, 100}, -4, 2);
        EXPECT_EQ(bar(), (std::pair{198 - hidden - barLength, 197 - hidden})) << content << " at the top";
        view->setOffset(0);
        swipe({100, 100}, 4, 2);
        EXPECT_EQ(bar(), (std::pair{2, 1 + barLength})) << content << " at the bottom";
        view->removeFromParent();
    }
}

TEST_F(WidgetsTest, ATableLeavesRoomBelowItsRowsAndHearsOfEachCellThatGoesOutOfSight) {
    rows.roomBelow = 30;
    auto* table = scene().add(make<TableView>(rows, Size{200, 200}));
    table->reloadData();
    EXPECT_EQ(table->content().child(0)->toScene()({}), (Vec2{0, 150}));
    EXPECT_EQ(rows.filled, (std::set{0, 1, 2, 3}));

    table->scrollToPercent(100, 0.2f);
    step(13);
    EXPECT_EQ(table->content().child(99)->toScene()({}), (Vec2{0, 30}));
    EXPECT_EQ(rows.filled, (std::set{96, 97, 98, 99}));

    table->reloadData();
    EXPECT_EQ(rows.filled, (std::set{0, 1, 2, 3}));
}

TEST_F(WidgetsTest, AnEditBoxCountsCharactersAndKeepsTheSyllableBeingComposed) {
    auto* box = scene().add(make<EditBox>(EditBox::Options{.size = {150, 30},
                                                           .background = kPicture,
                                                           .maxLength = 4,
                                                           .onEditingEnded = [this] { heard += "ended"; }}),
                            {.at = Vec2{100, 100}});
    Input& input = director.input();
    input.text("무시");
    tap({100, 100});
    input.text("a탈옥왕님");
    EXPECT_EQ(box->text(), "a탈옥왕");

    input.key(Key::Backspace);
    input.composition("ㅅ");
    input.composition("수");
    tap({400, 400});
    EXPECT_EQ(box->text(), "a탈옥수");
    EXPECT_EQ(take(), "ended");
}

}  // namespace
