#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger at one moment. Locations are in the scene's space.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { Back, Enter, Backspace };

}  // namespace engine
