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

// Flicked from the middle towards either end, the content goes no further than a fifth of the view past
// it. A list shorter than its view goes no further after the flick than the finger took it.
TEST_F(WidgetsTest, AFastFlickIntoEitherEndLeavesRowsInTheView) {
    const struct {
        int rows;
        float perFrame;
        int frames;
        float farthest;
    } flicks[] = {{100, 300, 3, 40},  {100, -300, 3, 40}, {100, 600, 3, 40},
                  {100, -600, 3, 40}, {3, 200, 1, 80},    {3, -200, 1, 80}};
    for (const auto& [count, perFrame, frames, farthest] : flicks) {
        SCOPED_TRACE(fmt::format("{} rows, {} per frame", count, perFrame));
        rows.count = count;
        rows.filled.clear();
        auto* table = scene().add(make<TableView>(rows, Size{200, 200}));
        table->reloadData();
        const float top = table->offset();
        table->setOffset(top / 2);
        swipe({100, 100}, perFrame, frames);
        float beyond = 0;
        for (int frame = 0; frame < 120; ++frame) {
            step();
            beyond = std::max({beyond, table->offset(), top - table->offset()});
            ASSERT_FALSE(rows.filled.empty()) << "frame " << frame;
        }
        EXPECT_GT(beyond, 0);
        EXPECT_LE(beyond, farthest);
        EXPECT_EQ(table->offset(), perFrame > 0 ? 0 : top);
        table->removeFromParent();
    }
}

TEST_F(WidgetsTest, TheScrollBarOfAnyLengthOfContentRunsItsWholeTrack) {
    const struct {
        float content;
        int barLength;
    } cases[] = {{400, 98}, {500'000, 24}};
    for (const auto& [content, barLength] : cases) {
        auto* view = scene().add(make<ScrollView>(Size{200, 200}));
        view->setContentHeight(content);
        view->setScrollBar(4, 2, kWhite);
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
        EXPECT_EQ(bar(), (std::pair{198 - barLength, 197})) << content << " at the top";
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
