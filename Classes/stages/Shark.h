#pragma once

#include "engine/scene/Sprite.h"

/// A shark that cruises to and fro off the shore. It is only scenery.
class Shark final : public engine::Sprite {
public:
    /// The picture faces left. The two ends of its beat are in stage coordinates.
    Shark(const std::string& picture, engine::Vec2 left, engine::Vec2 right);
};
