/*
 * Pins down the text, rounding, toast, collision and popup helpers by example. The first test
 * calls plain functions. The others open a bare Scene through the game driver, so an empty list of
 * children shows that a toast or popup has left. The fixture is itself the popup's delegate and
 * keeps the latest answer as text.
 */
#include "framework/VQUtils.h"

#include "framework/VQPopup.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VQUtils;

namespace {

TEST(VQUtilsText, NumbersAndTimesReadAsPeopleWriteThem) {
    // The minus sign does not count as a digit, so "-123" gets no comma after its sign.
    for (const auto& [plain, grouped] : {std::pair{"", ""},
                                         {"999", "999"},
                                         {"1000", "1,000"},
                                         {"1234567", "1,234,567"},
                                         {"-123", "-123"},
                                         {"-123456", "-123,456"}}) {
        EXPECT_EQ(toComma(plain), grouped);
    }
    // Seconds are rounded to hundredths before the minutes are settled: 59,996 ms becomes 60.00 s
    // and carries over to one minute. Minutes stop at 60: 3,659,996 ms rounds up to 61 minutes and
    // reads as 60 minutes and 0 seconds.
    for (const auto& [milliseconds, text] : {std::pair{0, "0분0초"},
                                             {999, "0분1초"},
                                             {59'990, "0분59.99초"},
                                             {59'996, "1분0초"},
                                             {75'500, "1분15.5초"},
                                             {123'456, "2분3.46초"},
                                             {3'659'000, "60분59초"},
                                             {3'659'996, "60분0초"},
                                             {2'000'000'000, "60분0초"}}) {
        EXPECT_EQ(clearTimeString(milliseconds), text);
    }
    EXPECT_EQ(getCommaToBMFontWon(-1500), "1,500w");
    // A half goes up, not away from zero, which would give -2.
    EXPECT_EQ(Rounding(-1.5, 0), -1);
    // Text just put in is not searched again, or growing "a" into "aa" would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("aaa", "", "b"), "aaa");
    EXPECT_THAT(Split("a,,b,", ","), testing::ElementsAre("a", "b"));
}

struct VQUtilsTest : GameTest, VQPopupDelegate {
    VQUtilsTest() { game.open(make<Scene>); }
    Scene& scene() { return *game.director().runningScene(); }

    void onVQPopupOk(int tag) override { answer = fmt::format("ok {}", tag); }
    void onVQPopupCancel(int tag) override { answer = fmt::format("cancel {}", tag); }
    std::string answer;
};

TEST_F(VQUtilsTest, AToastFitsTheScreenAndLeavesByItself) {
    showToast(kNetworkErrorText);
    game.wait(2.3s);
    const Label* toast = game.label(kNetworkErrorText);
    ASSERT_TRUE(toast);
    EXPECT_EQ(Driver::middleOf(*toast), (Vec2{240, 183}));
    EXPECT_LT(toast->width(), 480);
    game.wait(0.15s);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(VQUtilsTest, RoundPicturesThatShareOnlyACornerDoNotCollide) {
    Sprite* a = scene().add(Sprite::create("images/game_coin_img.png"), {.at = Vec2{100, 100}});
    // The centres are 31 apart on both axes, about 43.8 in a straight line: the boxes still
    // overlap, the circles do not.
    Sprite* b = scene().add(Sprite::create("images/game_coin_img.png"), {.at = Vec2{131, 131}});
    EXPECT_TRUE(areSpritesColliding(a, b, false));
    EXPECT_FALSE(areSpritesColliding(a, b, true));
    EXPECT_TRUE(intersectsSprite(a, b, 2, 2));
    EXPECT_FALSE(intersectsSprite(a, b, 2, 4));
    b->setPosition({110, 110});
    EXPECT_TRUE(areSpritesColliding(a, b, true));
}

TEST_F(VQUtilsTest, APopupGoesAndThenNamesItsButton) {
    for (const auto& [button, expected] : {std::pair{"왼쪽", "cancel 5"}, {"오른쪽", "ok 5"}}) {
        scene().add(VQPopup::create())->show("제목", "내용", "왼쪽", "오른쪽", this, 5);
        game.tapText(button);
        EXPECT_EQ(answer, expected);
        EXPECT_TRUE(scene().children().empty());
    }
}

}  // namespace
