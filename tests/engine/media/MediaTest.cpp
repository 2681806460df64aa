#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BareEngine.h"
#include "tests/support/RefusedTextures.h"
#include "tests/support/Resident.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct MediaTest : testing::Test, Warnings, BareEngine {};

TEST_F(MediaTest, SpritesTurnClockwiseAndFlip) {
    // Red in its top-left quarter, white elsewhere.
    Image image(40, 40);
    for (int i = 0; i < 40 * 40; ++i)
        image.setPixel(i % 40, i / 40, i % 40 < 20 && i / 40 < 20 ? kRed : kWhite);
    auto* sprite = scene().add(make<Sprite>(), {.at = Vec2{100, 100}});
    sprite->setPicture(director.view().canvas().upload(image));

    const struct {
        float rotation;
        bool flipX, flipY;
        int redX, redY;
    } cases[] = {{0, false, false, 90, 110}, {90, false, false, 110, 110}, {180, false, false, 110, 90},
                 {0, true, false, 110, 110}, {0, false, true, 90, 90},     {90, true, false, 110, 90},
                 {0, true, true, 110, 90}};
    for (const auto& [rotation, flipX, flipY, x, y] : cases) {
        sprite->setRotation(rotation);
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
        EXPECT_EQ(colorAt(x, y), kRed) << rotation << ' ' << flipX << flipY;
        EXPECT_EQ(colorAt(200 - x, y), kWhite);
    }
}

// What is drawn the same way frame after frame is prepared once and then copied: it must look as it did.
TEST_F(MediaTest, PicturesLookTheSameOnceTheirDrawingIsKept) {
    // Opaque but for a band of clear and half-clear rows, and large enough to be drawn in bands.
    Image wall(300, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const int alpha = y < 120 || y >= 160 ? 255 : (x * 3) % 256;
            wall.setPixel(
                x, y,
                Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 37), 90}.withAlpha(alpha));
        }
    }
    Image figure(40, 60);
    for (int i = 0; i < 40 * 60; ++i) {
        const int x = i % 40;
        const int y = i / 40;
        figure.setPixel(x, y,
                        Color{200, static_cast<std::uint8_t>(y * 4), 40}.withAlpha(x < 20 ? 255 : x * 6));
    }
    Canvas& canvas = director.view().canvas();
    scene().add(make<Sprite>(), {.at = Vec2{160, 600}})->setPicture(canvas.upload(wall));
    const struct {
        Vec2 at;
        float rotation;
        float scale;
        bool flipped;
        int opacity;
        Color tint = kWhite;
    } figures[] = {{{60, 300}, 30, 1, false, 255},
                   {{160, 300}, 0, 1.3f, false, 160},
                   {{260, 300}, 90, 0.5f, true, 255},
                   {{360, 300}, 0, 1, true, 255},
                   {{420, 420}, -45, 1.7f, false, 90, {250, 120, 60}},
                   {{420, 120}, 0, 1, false, 120, {90, 200, 255}}};
    for (const auto& [at, rotation, scale, flipped, opacity, tint] : figures) {
        auto* sprite = scene().add(make<Sprite>(), {.at = at, .scale = scale, .opacity = opacity});
        sprite->setPicture(canvas.upload(figure));
        sprite->setRotation(rotation);
        sprite->setFlippedX(flipped);
        sprite->setTint(tint);
    }
    scene().add(make<ColorLayer>(Color{10, 20, 200, 120}, Size{240, 800}));

    const Image first = director.screenshot();
    director.screenshot();
    const Image kept = director.screenshot();
    int differing = 0;
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 480; ++x) {
            const Color a = first.pixel(x, y);
            const Color b = kept.pixel(x, y);
            // Blending a veil rounds a shade differently from filling a rectangle.
            differing += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Such as a server's ad, shown at its own size on a large screen: copied whole at the size it is drawn, this
// one would take 256 MiB.
TEST_F(MediaTest, APictureManyTimesTheFrameCostsWhatTheFrameShows) {
    constexpr Color kBlue{0, 0, 255};
    Image image(1024, 1024);
    for (int i = 0; i < 1024 * 1024; ++i) image.setPixel(i % 1024, i / 1024, i % 1024 < 512 ? kRed : kBlue);
    scene()
        .add(make<Sprite>(), {.at = Vec2{240, 400}, .scale = 8})
        ->setPicture(director.view().canvas().upload(image));

    forgetResidentPeak();
    const long before = residentKib("VmHWM");
    // A drawing is kept from its second frame on.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(colorAt(200, 400), kRed) << frame;
        EXPECT_EQ(colorAt(280, 400), kBlue) << frame;
    }
    EXPECT_LT(residentKib("VmHWM") - before, 32 << 10);
}

TEST_F(MediaTest, MissingFilesAreLoggedByNameAndStillReported) {
    std::map<std::string, bool> reports;
    for (const std::string path : {"images/popup_bg.png", "images/nothing.png"}) {
        director.pictures().preload(path, [&, path](bool loaded) { reports[path] = loaded; });
    }
    while (director.pictures().pendingCount() > 0) step();
    EXPECT_THAT(reports,
                ElementsAre(std::pair{"images/nothing.png", false}, std::pair{"images/popup_bg.png", true}));

    scene().add(Sprite::create("no_frame.png"));
    EXPECT_EQ(colorAt(0, 0), kBlack);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("images/nothing.png"), HasSubstr("no_frame.png")));
}

// As when the renderer's memory has run out for a while: nothing that it could not make is kept, so a file,
// a frame of a sheet or a text shows once it is next needed.
TEST_F(MediaTest, WhatTheRendererCouldNotMakeIsMadeAgainWhenNextNeeded) {
    const auto lit = [](const Image& image) {
        int count = 0;
        for (int i = 0; i < image.width() * image.height(); ++i)
            count += image.pixel(i % image.width(), i / image.width()).withAlpha(255) != kBlack;
        return count;
    };
    PictureCache& pictures = director.pictures();
    pictures.addSheet("plists/plist_game_cop.plist");
    const std::string names[] = {"images/popup_bg.png", "game_cop1_0.png"};
    scene().add(Label::create("탈출", {.size = 40}), {.at = Vec2{240, 400}});

    texturesRefused = true;
    for (const auto& name : names) EXPECT_EQ(pictures.find(name).texture, nullptr) << name;
    EXPECT_EQ(lit(director.screenshot()), 0);
    texturesRefused = false;
    for (const auto& name : names) EXPECT_NE(pictures.find(name).texture, nullptr) << name;
    EXPECT_GT(lit(director.screenshot()), 0);
    EXPECT_THAT(lines, testing::Each(HasSubstr("cannot make a texture")));
}

TEST_F(MediaTest, SoundsDecodeAndMixWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", true);
    const auto speakers = openSpeakers(director.resources());
    for (int voice = 0; voice < 16; ++voice)
        EXPECT_NE(speakers->playEffect("sounds/sound_siren.mp3", true), 0u);
    EXPECT_EQ(speakers->playEffect("sounds/nothing.mp3", false), 0u);
    speakers->playMusic("sounds/sound_bgm.mp3", true);
    EXPECT_TRUE(speakers->isMusicPlaying());
    speakers->stopMusic();
    EXPECT_FALSE(speakers->isMusicPlaying());
    EXPECT_THAT(lines, ElementsAre(HasSubstr("sounds/nothing.mp3")));
}

TEST_F(MediaTest, TextWrapsAtSpacesThenAnywhereAndSurvivesBadBytes) {
    const auto wrapped = [this](const std::string& text) {
        return director.typesetter().layOut(text, {.size = 20, .dimensions = {80, 0}}).lines;
    };
    EXPECT_THAT(wrapped("감옥을 탈출 해\n\n끝"), ElementsAre("감옥을", "탈출 해", "", "끝"));
    EXPECT_THAT(wrapped("가나다라마바"), ElementsAre("가나다라", "마바"));
    EXPECT_THAT(wrapped("a\xFF😀"), ElementsAre("a□□"));
    // Syllables spelt in jamo, and flags, which the face may not have, wrap whole.
    for (const std::u32string unit : {U"\u1112\u1161\u11AB", U"🇰🇷"}) {
        std::u32string text;
        for (int i = 0; i < 12; ++i) text += unit;
        const auto lines = wrapped(utf8::encode(text));
        EXPECT_GT(lines.size(), 1u) << utf8::encode(unit);
        for (const std::string& line : lines)
            EXPECT_EQ(utf8::decode(line).size() % unit.size(), 0u) << utf8::encode(unit) << ": " << line;
    }
}

// Names from a server come in any length. A label shown at 14 may be a 14 at full scale, a sharpened 28
// at half, or a 7 at double; the rooms are a grid column's and an offer row's.
TEST_F(MediaTest, AFittedTextShrinksByAFifthAtMostAndIsThenCutBetweenLetters) {
    constexpr float kShownSize = 14;
    constexpr float kReadable = 0.8f;
    const std::vector<std::vector<std::string>> scripts{
        {"탈", "옥", "왕", " ", "김", "씨", "의", " ", "대", "모", "험"},
        {"P", "r", "i", "s", "o", "n", " ", "B", "r", "e", "a", "k", " ", "W", "i", "l", "d"},
        {"무", "인", "도", " ", "F", "i", "s", "h", "i", "n", "g", " ", "2"},
        // 한 and 글, each spelt in three jamo.
        {"\u1112\u1161\u11AB", "\u1100\u1173\u11AF"},
        // Letters with combining marks, and emoji of several characters: a family, a skin tone, a red heart.
        {"e\u0301", "o\u0308\u0304", " ", "가\u302E"},
        {"👨\u200D👩\u200D👧", " ", "👍🏽", "❤\uFE0F", "가"},
        {"🇰🇷", "🇯🇵", "🇺🇸"},
        {"탈", "옥", "\t", "김", "\u3000", "씨", "\u00A0", "의", "\u200B", "대", "\u2003", "모"}};
    const std::set<std::string> blanks{" ", "\t", "\u3000", "\u00A0", "\u200B", "\u2003"};
    const struct {
        float size, scale;
    } forms[] = {{kShownSize, 1}, {kShownSize * 2, 0.5f}, {kShownSize / 2, 2}};
    Typesetter& typesetter = director.typesetter();

    for (const auto& letters : scripts) {
        for (std::size_t length = 1; length <= 60; ++length) {
            std::string name;
            for (std::size_t letter = 0; letter < length; ++letter) name += letters[letter % letters.size()];
            for (const float room : {106.f, 252.f}) {
                for (const auto [size, scale] : forms) {
                    const Ref<Label> label = Label::create(name, {.size = size});
                    label->setScale(scale);
                    const bool fitted = label->width() * scale <= room;
                    label->fitToWidth(room);
                    const std::string context = fmt::format("{} in {} at {}", name, room, size);

                    const float shownSize = size * label->scale().y;
                    EXPECT_LE(label->width() * label->scale().x, room + 0.01f) << context;
                    EXPECT_GE(shownSize, kShownSize * kReadable - 0.01f) << context;
                    if (fitted) {
                        EXPECT_EQ(label->text(), name) << context;
                        EXPECT_EQ(shownSize, kShownSize) << context;
                    }
                    if (label->text() == name) continue;

                    ASSERT_TRUE(label->text().ends_with("…")) << context;
                    EXPECT_FLOAT_EQ(shownSize, kShownSize * kReadable) << context;
                    // The cut falls between letters, and one letter more would not have fitted.
                    const std::string kept =
                        label->text().substr(0, label->text().size() - std::string_view("…").size());
                    std::string start;
                    std::size_t next = 0;
                    while (start.size() < kept.size()) start += letters[next++ % letters.size()];
                    ASSERT_EQ(start, kept) << context;
                    EXPECT_TRUE(next == 0 || !blanks.contains(letters[(next - 1) % letters.size()]))
                        << context;
                    while (blanks.contains(letters[next % letters.size()]))
                        start += letters[next++ % letters.size()];
                    start += letters[next % letters.size()] + "…";
                    EXPECT_GT(typesetter.layOut(start, label->style()).size.width * label->scale().x, room)
                        << context;
                }
            }
        }
    }
}

// Blank lines around a name are nothing to show: the line that holds text is fitted as a name alone is.
TEST_F(MediaTest, AFittedTextKeepsToItsFirstLineThatHoldsText) {
    const auto fitted = [](const std::string& text) {
        const Ref<Label> label = Label::create(text, {.size = 14});
        label->fitToWidth(106);
        return std::pair{label->text(), label->scale().y};
    };
    const std::string longName = "탈옥왕 김씨의 아주 긴 대모험";
    const auto [cutName, cutScale] = fitted(longName);
    ASSERT_TRUE(cutName.ends_with("…") && cutName != "…");
    const struct {
        std::string text, shown;
        float scale;
    } cases[] = {{"짧은 첫 줄\n둘째 줄", "짧은 첫 줄…", 0.8f},
                 {"짧은 첫 줄\n \n", "짧은 첫 줄", 1},
                 {"\n\n짧은 이름", "짧은 이름", 1},
                 {"\r\n \t\u3000\n짧은 이름\n끝", "짧은 이름…", 0.8f},
                 {"\n\n" + longName, cutName, cutScale}};
    for (const auto& [text, shown, scale] : cases) {
        const auto [gotText, gotScale] = fitted(text);
        EXPECT_EQ(gotText, shown) << text;
        EXPECT_FLOAT_EQ(gotScale, scale) << text;
    }
}

// A text from the server may be long: fitting it reads it a few times over, not once for every letter.
TEST_F(MediaTest, ALongTextIsFittedAtOnce) {
    const struct {
        char32_t filler;
        std::string shown;
    } cases[] = {{U' ', "탈옥왕…"}, {U'\u0301', "탈옥…"}};
    for (const auto& [filler, shown] : cases) {
        const Ref<Label> label =
            Label::create(utf8::encode(U"탈옥왕" + std::u32string(100'000, filler) + U"끝"), {.size = 14});
        const auto start = std::chrono::steady_clock::now();
        label->fitToWidth(106);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        EXPECT_EQ(label->text(), shown);
    }
}

TEST(Utf8Test, RoundTripsAndRefusesWhatIsMalformed) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé한😀")), "aé한😀");
    for (const std::string bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEA\xB0", "\x80"}) {
        EXPECT_EQ(utf8::decode(bad), std::u32string(bad.size(), utf8::kReplacement));
    }
}

// A cut falls only between characters as a reader sees them.
TEST(Utf8Test, ACutNeverFallsInsideACharacterAsItIsRead) {
    const struct {
        std::u32string text;
        std::size_t at;
        bool mayCut;
    } cases[] = {
        // 한 as ᄒ ᅡ ᆫ; 가 and 각 with a closing ᆨ that joins them; ᄀ before 가 as an old double onset.
        {U"\u1112\u1161", 1, false},
        {U"\u1161\u11AB", 1, false},
        {U"\u11AB\u1100", 1, true},
        {U"가\u11A8", 1, false},
        {U"각\u11A8", 1, false},
        {U"\u1100가", 1, false},
        {U"\u1100a", 1, true},
        {U"가나", 1, true},
        {U"ab", 1, true},
        // A letter and its marks; a family joined by zero-width joiners; a skin tone; an emoji's
        // presentation.
        {U"e\u0301x", 1, false},
        {U"e\u0301x", 2, true},
        {U"o\u0308\u0304", 2, false},
        {U"👨\u200D👩", 1, false},
        {U"👨\u200D👩", 2, false},
        {U"👍🏽", 1, false},
        {U"❤\uFE0F", 1, false},
        // Flags pair their letters from the start of a run: 🇰🇷🇯🇵.
        {U"🇰🇷🇯🇵", 1, false},
        {U"🇰🇷🇯🇵", 2, true},
        {U"🇰🇷🇯🇵", 3, false},
        {U"a🇰🇷", 2, false},
        {U"a🇰🇷", 1, true},
        // The ends of a text.
        {U"ab", 0, true},
        {U"ab", 2, true}};
    for (const auto& [text, at, mayCut] : cases)
        EXPECT_EQ(std::ranges::binary_search(utf8::cutPoints(text), at), mayCut)
            << utf8::encode(text) << " at " << at;
}

// Unicode's own cases, one a line: ÷ where a text may be cut, × where it may not.
TEST(Utf8Test, CutsFallWhereUnicodesGraphemeCasesSay) {
    const std::string path = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";
    std::ifstream cases(path);
    ASSERT_TRUE(cases) << "Unicode's grapheme cases are not at " << path << ": install unicode-data";
    int texts = 0;
    for (std::string line; std::getline(cases, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::u32string text;
        std::vector<std::size_t> cuts;
        for (std::string field; fields >> field;) {
            if (field == "÷")
                cuts.push_back(text.size());
            else if (field != "×")
                text += static_cast<char32_t>(std::stoul(field, nullptr, 16));
        }
        if (text.empty()) continue;
        ++texts;
        EXPECT_EQ(utf8::cutPoints(text), cuts) << line;
    }
    EXPECT_GT(texts, 0) << path << " holds no cases";
}

}  // namespace
