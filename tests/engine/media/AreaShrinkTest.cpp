/*
 * Feeds small pictures to AreaShrink row by row and compares every pixel of the result with means
 * worked out by hand. The cases cover shrinking across, down and both ways, the weighting by
 * alpha, and a picture that keeps its size.
 */
#include "engine/media/AreaShrink.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

Color grey(std::uint8_t value, std::uint8_t alpha = 255) {
    return {value, value, value, alpha};
}

/// Red, green, blue and alpha of each pixel, row by row: what a failure prints.
std::vector<std::vector<int>> channelsOf(const std::vector<Color>& pixels) {
    std::vector<std::vector<int>> channels;
    for (const Color& pixel : pixels) channels.push_back({pixel.r, pixel.g, pixel.b, pixel.a});
    return channels;
}

// Each result pixel is the mean of the picture's pixels weighted by the area of each that it covers, and
// its colour is weighted by their alpha besides.
TEST(AreaShrinkTest, EachPixelIsTheExactMeanOfTheAreaItCovers) {
    // From 3 pixels to 2, each result covers one and a half: (0 + 90 / 2) / 1.5 = 30. With alpha,
    // the first result has alpha (60 + 120 / 2) / 1.5 = 80 and colour (0 * 60 + 90 * 60) / 120 =
    // 45. Two white pixels around a clear one give 255 / 1.5 = 170 and stay white. Where all alpha
    // is 0 there is nothing to weigh by, so the colours are averaged plainly.
    const struct {
        const char* name;
        int sourceWidth, sourceHeight;
        std::vector<Color> source;
        int width, height;
        bool opaque;
        std::vector<Color> expected;
    } cases[] = {
        {"3 to 2", 3, 1, {grey(0), grey(90), grey(180)}, 2, 1, true, {grey(30), grey(150)}},
        {"5 to 3",
         5,
         1,
         {grey(0), grey(30), grey(60), grey(90), grey(120)},
         3,
         1,
         true,
         {grey(12), grey(60), grey(108)}},
        {"3 to 2 down", 1, 3, {grey(0), grey(90), grey(180)}, 1, 2, true, {grey(30), grey(150)}},
        {"both sides",
         3,
         2,
         {grey(0), grey(90), grey(180), grey(60), grey(150), grey(240)},
         2,
         1,
         true,
         {grey(60), grey(180)}},
        {"3 to 2 with alpha",
         3,
         1,
         {grey(0, 60), grey(90, 120), grey(180, 240)},
         2,
         1,
         false,
         {grey(45, 80), grey(162, 200)}},
        {"clear pixels hide their colour",
         3,
         1,
         {kWhite, kBlack.withAlpha(0), kWhite},
         2,
         1,
         false,
         {kWhite.withAlpha(170), kWhite.withAlpha(170)}},
        {"wholly clear keeps its plain colour", 2, 1, {grey(10, 0), grey(30, 0)}, 1, 1, false, {grey(20, 0)}},
        {"opaque ignores alpha", 2, 1, {grey(10, 0), grey(30, 255)}, 1, 1, true, {grey(20)}},
        {"kept whole", 2, 1, {grey(10, 0), Color{1, 2, 3, 4}}, 2, 1, false, {grey(10, 0), Color{1, 2, 3, 4}}},
    };
    for (const auto& [name, sourceWidth, sourceHeight, source, width, height, opaque, expected] : cases) {
        AreaShrink shrink(sourceWidth, sourceHeight, width, height, opaque);
        for (int y = 0; y < sourceHeight; ++y) {
            std::vector<std::uint8_t> row;
            for (int x = 0; x < sourceWidth; ++x) {
                const Color& pixel = source[y * sourceWidth + x];
                row.insert(row.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            }
            // Rows go in from the top, one call for each source row, four bytes to a pixel. The
            // buffer lasts only for this turn of the loop.
            shrink.add(row.data());
        }
        // Taking the image uses up the shrinker, so it comes after the last row.
        const Image image = std::move(shrink).take();
        // The size is asserted first because the loops below read pixels by the expected width and
        // height.
        ASSERT_EQ(image.width(), width) << name;
        ASSERT_EQ(image.height(), height) << name;
        EXPECT_EQ(image.isOpaque(), opaque) << name;
        std::vector<Color> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(image.pixel(x, y));
        EXPECT_EQ(channelsOf(pixels), channelsOf(expected)) << name;
    }
}

}  // namespace
