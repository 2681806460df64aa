#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Director.h"

/// Whether two pixels differ by no more than the filtering can make them.
inline bool isNear(engine::Color pixel, engine::Color expected) {
    constexpr int kTolerance = 3;
    return std::abs(pixel.r - expected.r) <= kTolerance && std::abs(pixel.g - expected.g) <= kTolerance &&
           std::abs(pixel.b - expected.b) <= kTolerance;
}

/// The director's last frame, read by heights in the scene's space.
struct Shot {
    explicit Shot(engine::Director& director)
        : image(director.screenshot()), perUnit(director.view().pixelsPerUnit()) {}

    /// The row of pixels at the height `y`.
    int rowAt(float y) const { return static_cast<int>(image.height() - y * perUnit); }

    /// How many pixels are black, as where nothing was drawn, between the heights `bottom` and `top`.
    int blackBetween(float bottom, float top) const {
        int black = 0;
        for (int row = std::max(rowAt(top), 0); row < std::min(rowAt(bottom), image.height()); ++row)
            for (int x = 0; x < image.width(); ++x) black += isNear(image.pixel(x, row), engine::kBlack);
        return black;
    }

    engine::Image image;
    float perUnit;
};
