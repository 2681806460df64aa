#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/support/BareEngine.h"
#include "tests/support/PictureFiles.h"

using namespace engine;
using namespace pictures;

namespace {

constexpr int kLongestSide = 4096;

std::vector<std::vector<std::uint8_t>> rowsOf(int width, int height, int channels, auto sample) {
    std::vector<std::vector<std::uint8_t>> rows(height, std::vector<std::uint8_t>(width * channels));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) rows[y][x * channels + c] = sample(x, y, c);
    return rows;
}

/// White on clear black, its edge a pixel wide of partly clear white.
std::string whiteDisc() {
    return pngOf(32, 32, PNG_COLOR_TYPE_RGBA, 8, false, rowsOf(32, 32, 4, [](int x, int y, int c) {
                     const double coverage =
                         std::clamp(12.5 - std::hypot(x + 0.5 - 16, y + 0.5 - 16), 0.0, 1.0);
                     return c < 3 ? 255 * (coverage > 0) : std::lround(255 * coverage);
                 }));
}

std::string colourfulOpaque() {
    return pngOf(16, 16, PNG_COLOR_TYPE_RGB, 8, false, rowsOf(16, 16, 3, [](int x, int y, int c) {
                     return c == 0 ? x * 16 : c == 1 ? y * 16 : (x * y * 7) % 256;
                 }));
}

/// What the renderer's linear filter would show, had it weighted colours by their alpha: pixels sampled at
/// their centres, the picture's own outer pixels reaching to its edges. A wholly clear pixel keeps the plain
/// mean of the colours.
Color weightedReference(const Image& source, int x, int y, int width, int height) {
    const auto tap = [](int at, int from, int to) {
        const double position = std::clamp((at + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        const int first = static_cast<int>(position);
        return std::tuple{first, std::min(first + 1, from - 1), position - first};
    };
    const auto [left, right, across] = tap(x, source.width(), width);
    const auto [top, bottom, down] = tap(y, source.height(), height);
    const struct {
        Color color;
        double weight;
    } around[] = {{source.pixel(left, top), (1 - across) * (1 - down)},
                  {source.pixel(right, top), across * (1 - down)},
                  {source.pixel(left, bottom), (1 - across) * down},
                  {source.pixel(right, bottom), across * down}};
    double alpha = 0;
    for (const auto& [color, weight] : around) alpha += weight * color.a;
    Color mean{0, 0, 0, static_cast<std::uint8_t>(std::lround(alpha))};
    for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
        double sum = 0;
        for (const auto& [color, weight] : around) sum += weight * (alpha > 0 ? color.a : 1) * color.*channel;
        mean.*channel = static_cast<std::uint8_t>(std::lround(sum / (alpha > 0 ? alpha : 1)));
    }
    return mean;
}

std::vector<int> channelsOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

struct LinearGrowTest : testing::Test, BareEngine {
    /// What the renderer shows of `image` drawn at the bottom left, `scale` times its size.
    Image drawn(const Image& image, float scale) {
        auto* sprite = scene().add(make<Sprite>(), {.at = Vec2{0, 0}, .anchor = anchor::kBottomLeft});
        sprite->setPicture(director.view().canvas().upload(image));
        sprite->setScale(scale);
        Image shot = director.screenshot();
        sprite->removeFromParent();
        return shot;
    }
};

// A picture smaller than the pixels that it covers is grown to them on its way in, so that the renderer's
// filter, which does not weight colours by alpha, has nothing to grow.
TEST_F(LinearGrowTest, ASmallPictureIsGrownWithItsColoursWeightedByAlpha) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"white disc on clear black", whiteDisc()},
        {"palette with a clear red",
         pngOf(2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {{0, 1}}, {kWhite, kRed.withAlpha(0)})},
        {"opaque blue and half-clear red", png({16, 16, Color{0, 0, 255}, kRed.withAlpha(128)})},
        {"opaque", colourfulOpaque()},
    };
    for (const auto& [name, bytes] : cases) {
        const auto source = Image::decodeUntrusted(bytes, {.longestSide = kLongestSide});
        ASSERT_TRUE(source) << name;
        // Shown at its own size, as the image ad is.
        const auto unfitted = Image::decodeUntrusted(bytes, {.longestSide = kLongestSide, .growToFit = true});
        EXPECT_EQ(unfitted->width(), source->width()) << name;
        EXPECT_EQ(unfitted->height(), source->height()) << name;
        for (const double factor : {2.0, 2.5, 5.0}) {
            const int width = static_cast<int>(std::ceil(source->width() * factor));
            const int height = static_cast<int>(std::ceil(source->height() * factor));
            const auto grown = Image::decodeUntrusted(
                bytes,
                {.longestSide = kLongestSide, .fitWidth = width, .fitHeight = height, .growToFit = true});
            ASSERT_TRUE(grown) << name;
            ASSERT_EQ(grown->width(), width) << name;
            ASSERT_EQ(grown->height(), height) << name;
            EXPECT_EQ(grown->isOpaque(), source->isOpaque()) << name;
            int wrong = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const auto expected = channelsOf(weightedReference(*source, x, y, width, height));
                    const auto actual = channelsOf(grown->pixel(x, y));
                    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
                    if (std::ranges::equal(actual, expected, near) || ++wrong > 3) continue;
                    ADD_FAILURE() << name << " x" << factor << " at " << x << ", " << y << ": "
                                  << testing::PrintToString(actual) << " for "
                                  << testing::PrintToString(expected);
                }
            }
            EXPECT_EQ(wrong, 0) << name << " x" << factor;
        }
    }
}

// Where nothing shows through, growing the picture first shows what the renderer showed when it grew it.
TEST_F(LinearGrowTest, AnOpaquePictureLooksAsTheRendererGrewIt) {
    const std::string bytes = colourfulOpaque();
    const auto source = Image::decodeUntrusted(bytes, {.longestSide = kLongestSide});
    for (const int factor : {2, 5}) {
        const int side = 16 * factor;
        const auto grown = Image::decodeUntrusted(
            bytes, {.longestSide = kLongestSide, .fitWidth = side, .fitHeight = side, .growToFit = true});
        const Image byRenderer = drawn(*source, static_cast<float>(factor));
        const Image ours = drawn(*grown, 1);
        int largest = 0;
        for (int y = 800 - side; y < 800; ++y)
            for (int x = 0; x < side; ++x) {
                const auto expected = channelsOf(byRenderer.pixel(x, y));
                const auto actual = channelsOf(ours.pixel(x, y));
                for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(actual[c] - expected[c]));
            }
        EXPECT_LE(largest, 3) << factor;
    }
}

}  // namespace
