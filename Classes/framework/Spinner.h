#pragma once

#include "engine/scene/Sprite.h"

/// The picture that turns while the player waits.
class Spinner final : public engine::Sprite {
public:
    explicit Spinner(float degreesPerSecond = 260);

    /// Adds a hidden one at the centre of the screen, above all else in the layer.
    static Spinner* addTo(engine::Node& layer);
};
