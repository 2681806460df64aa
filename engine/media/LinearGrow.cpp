/*
 * Enlarges an image by blending, for a pixel of the result, the four source pixels around it.
 * growLinearly() has taps() work out the source columns and rows once, so the loop over pixels
 * just looks them up and multiplies their shares into weights. Opaque images mix their channels
 * plainly, while others weight colour by alpha.
 */
#include "engine/media/LinearGrow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// The two pixels of the picture between which a pixel of the result falls along one side, and how far
/// toward the second.
struct Tap {
    int first;
    int second;
    float toSecond;
};

// Pixels are sampled at their centres, and the picture's outer pixels reach to its edges.
std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int pixel = 0; pixel < to; ++pixel) {
        // Growing 2 pixels to 4 puts pixel 1 at 0.25, so it takes three quarters of source pixel 0
        // and one quarter of source pixel 1. Pixel 3 would lie at 1.25 and is clamped to 1, where
        // both taps name the last pixel.
        const double at = std::clamp((pixel + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        const int first = static_cast<int>(at);
        taps[pixel] = {first, std::min(first + 1, from - 1), static_cast<float>(at - first)};
    }
    return taps;
}

std::uint32_t channel(std::uint32_t pixel, int shift) {
    return pixel >> shift & 0xFF;
}

std::uint32_t rounded(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

/// The four pixels around one of the result, each with its weight.
struct Neighbours {
    std::uint32_t pixels[4];
    float weights[4];
};

std::uint32_t blendOpaque(const Neighbours& around) {
    std::uint32_t packed = 0xFF000000;
    for (const int shift : {16, 8, 0}) {
        float sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += around.weights[i] * static_cast<float>(channel(around.pixels[i], shift));
        packed |= rounded(sum) << shift;
    }
    return packed;
}

std::uint32_t blendByAlpha(const Neighbours& around) {
    float alphas[4];
    float alpha = 0;
    for (int i = 0; i < 4; ++i) {
        alphas[i] = around.weights[i] * static_cast<float>(channel(around.pixels[i], 24));
        alpha += alphas[i];
    }
    // With no alpha to divide by, the plain mean stands in, and blendOpaque()'s full alpha is
    // masked off.
    if (alpha == 0) return blendOpaque(around) & 0x00FFFFFF;
    std::uint32_t packed = rounded(alpha) << 24;
    for (const int shift : {16, 8, 0}) {
        float sum = 0;
        for (int i = 0; i < 4; ++i) sum += alphas[i] * static_cast<float>(channel(around.pixels[i], shift));
        // Dividing by the summed alpha undoes the weighting: full red at alpha 255 and a clear
        // pixel, half each, give 127.5 * 255 / 127.5 = 255, still full red, under alpha 128.
        packed |= rounded(sum / alpha) << shift;
    }
    return packed;
}

}  // namespace

Image growLinearly(const Image& image, int width, int height) {
    if (width < image.width() || height < image.height())
        throw std::invalid_argument("a picture can only grow");
    const bool opaque = image.isOpaque();
    Image grown = opaque ? Image::opaque(width, height) : Image(width, height);
    const auto columns = taps(image.width(), width);
    const auto rows = taps(image.height(), height);
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom, down] = rows[y];
        const std::uint32_t* above = image.row(top);
        const std::uint32_t* below = image.row(bottom);
        std::uint32_t* out = grown.row(y);
        for (int x = 0; x < width; ++x) {
            const auto [left, right, across] = columns[x];
            // The four weights add up to 1: across 0.25 and down 0.5 give 0.375, 0.125, 0.375 and
            // 0.125.
            const Neighbours around{
                {above[left], above[right], below[left], below[right]},
                {(1 - across) * (1 - down), across * (1 - down), (1 - across) * down, across * down}};
            out[x] = opaque ? blendOpaque(around) : blendByAlpha(around);
        }
    }
    return grown;
}

}  // namespace engine
