#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BareEngine.h"
#include "tests/support/Resident.h"

using namespace engine;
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
}

TEST(Utf8Test, RoundTripsAndRefusesWhatIsMalformed) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé한😀")), "aé한😀");
    for (const std::string bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEA\xB0", "\x80"}) {
        EXPECT_EQ(utf8::decode(bad), std::u32string(bad.size(), utf8::kReplacement));
    }
}

}  // namespace
