#pragma once

#include <limits>

#include "framework/AppManager.h"

// Stage coordinates count from the left edge of the 480-wide design column and from the top of the banner
// strip, so they are the same on every screen.

/// The point of the stage layer that lies at these stage coordinates.
inline engine::Vec2 onStage(engine::Vec2 point) {
    return {screen::left() + point.x, screen::banner() + point.y};
}

/// A rectangle in stage coordinates, edges included. A side that is left out is open.
struct Zone {
    static constexpr float kOpen = std::numeric_limits<float>::infinity();

    float minX = -kOpen;
    float maxX = kOpen;
    float minY = -kOpen;
    float maxY = kOpen;

    /// `point` is in the stage layer's space.
    bool contains(engine::Vec2 point) const {
        const engine::Vec2 low = onStage({minX, minY});
        const engine::Vec2 high = onStage({maxX, maxY});
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
};
