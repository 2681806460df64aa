/*
 * Builds picture files in memory, hands their bytes to Image::decodeUntrusted with limits, and
 * judges what comes back. Good files must yield the asked size and the right colours, which
 * spreadOf averages channel by channel. The refusal tests also bound time or memory, since
 * refusing a file after doing all its work would be too late.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>

#include "engine/media/Image.h"
#include "engine/media/ShrunkDecode.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Resident.h"

using namespace engine;
using namespace pictures;
using namespace std::chrono_literals;

namespace {

constexpr int kLongestSide = 4096;

/// The mean and the standard deviation of one channel over a whole image.
struct Spread {
    double mean;
    double deviation;
};

// One pass gathers the sum and the sum of squares; the variance is the mean square less the
// squared mean. Half 0 and half 255 give 32512.5 - 16256.25, a deviation of 127.5.
Spread spreadOf(const Image& image, std::uint8_t Color::*channel) {
    double sum = 0;
    double squares = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double value = image.pixel(x, y).*channel;
            sum += value;
            squares += value * value;
        }
    }
    const double count = image.width() * image.height();
    const double mean = sum / count;
    // On an even image, rounding can leave the difference just below zero, and its root would be
    // NaN.
    return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

// Sampled, such squares come out in bands of black and white; by area, they are an even grey. Over clear
// pixels, white stays white.
TEST(UntrustedImageTest, FineSquaresShrinkByAreaToOneColourInEveryFormat) {
    // A pixel of the 100 by 75 result covers about 10 by 14 source pixels, half of each colour, so
    // grey comes to 255 / 2, about 128. White over clear averages to alpha 128 and stays white, as
    // clear black carries no weight.
    const Squares blackAndWhite{1024, 1024, kBlack, kWhite};
    const Squares whiteAndClear{1024, 1024, kWhite, kBlack.withAlpha(0)};
    const struct {
        const char* name;
        std::string bytes;
        Color expected;
    } cases[] = {
        {"grey PNG of one bit", bitPng(1024, 1024, 1024, true), {128, 128, 128}},
        {"PNG", png(whiteAndClear), kWhite.withAlpha(128)},
        {"interlaced PNG of 16 bits", png(whiteAndClear, {.depth = 16, .interlaced = true}),
         kWhite.withAlpha(128)},
        {"lossless WebP", webP(whiteAndClear), kWhite.withAlpha(128)},
        {"lossy WebP", webP(whiteAndClear, false), kWhite.withAlpha(128)},
        {"baseline JPEG", jpeg(blackAndWhite), {128, 128, 128}},
        {"progressive JPEG", jpeg(blackAndWhite, 10), {128, 128, 128}},
    };
    for (const auto& [name, bytes, expected] : cases) {
        const auto image =
            Image::decodeUntrusted(bytes, {.longestSide = kLongestSide, .fitWidth = 100, .fitHeight = 75});
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width(), 100) << name;
        EXPECT_EQ(image->height(), 75) << name;
        EXPECT_EQ(image->isOpaque(), expected.a == 255) << name;
        for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
            const Spread spread = spreadOf(*image, channel);
            EXPECT_NEAR(spread.mean, expected.*channel, 3) << name;
            // Bands of pure black and white would also average 128 and pass the check above; their
            // deviation of about 127 fails here.
            EXPECT_LT(spread.deviation, 6) << name;
        }
    }
}

TEST(UntrustedImageTest, ASideIsKeptWholeWhenAskedOrWhenItWouldGrow) {
    const Squares picture{40, 30, kRed, kWhite.withAlpha(100)};
    const auto bytes = png(picture);
    // A fit of 0 leaves a side alone, and each side is treated by itself: 100 by 10 asked of 40 by
    // 30 gives 40 by 10.
    for (const auto& [fitWidth, fitHeight, width, height] :
         {std::tuple{0, 0, 40, 30}, {100, 10, 40, 10}, {20, 0, 20, 30}}) {
        const auto image = Image::decodeUntrusted(
            bytes, {.longestSide = kLongestSide, .fitWidth = fitWidth, .fitHeight = fitHeight});
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), width);
        EXPECT_EQ(image->height(), height);
    }
    const auto whole = Image::decodeUntrusted(bytes, {.longestSide = kLongestSide});
    EXPECT_EQ(whole->pixel(0, 0), kRed);
    EXPECT_EQ(whole->pixel(1, 0), kWhite.withAlpha(100));
}

// Each scan walks the whole frame again: 20,000 of them would take minutes.
TEST(UntrustedImageTest, AJpegOfMoreScansThanEncodersWriteIsRefusedWhileItIsRead) {
    const Squares grey{2048, 2048, Color{90, 90, 90}};
    const UntrustedDecoding how{.longestSide = kLongestSide, .fitWidth = 130, .fitHeight = 130};
    EXPECT_TRUE(Image::decodeUntrusted(jpeg(grey, 10), how));
    EXPECT_TRUE(Image::decodeUntrusted(jpeg(grey, kMostJpegScans), how));
    EXPECT_FALSE(Image::decodeUntrusted(jpeg(grey, kMostJpegScans + 1), how));

    const auto endless = jpeg(grey, 20000);
    // The clock starts once the file is built, so only the refusal is timed.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Image::decodeUntrusted(endless, how));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// The extended format's first chunk says how large the picture is; a file that ends there holds none, and
// costs nothing to refuse.
TEST(UntrustedImageTest, AWebPWithoutAPictureIsRefusedBeforeItsFrameIsMade) {
    constexpr char kAlpha = 0x10;
    // Four bytes of flags, then each side less one in three bytes, 4095 for 4096: ten in all. The
    // 22 in the RIFF header counts WEBP's 4, the chunk header's 8 and these 10.
    const std::string firstChunk =
        std::string{kAlpha, 0, 0, 0} + littleEndian(kLongestSide - 1, 3) + littleEndian(kLongestSide - 1, 3);
    const std::string file = "RIFF" + littleEndian(22) + "WEBPVP8X" + littleEndian(10) + firstChunk;
    ASSERT_EQ(file.size(), 30u);
    // Resetting the peak keeps earlier tests out of the figure. A 4096 by 4096 frame at four bytes
    // a pixel would take 64 MiB, against the 8 MiB allowed.
    forgetResidentPeak();
    const long before = residentKib("VmRSS");
    EXPECT_FALSE(Image::decodeUntrusted(file, {.longestSide = kLongestSide}));
    EXPECT_LT(residentKib("VmHWM") - before, 8 << 10);
}

}  // namespace
