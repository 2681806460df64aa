#pragma once

#include <box2d/box2d.h>

#include "engine/scene/Node.h"

/// Between design units and Box2D.
namespace physics {

inline constexpr float kUnitsPerMetre = 32;

inline b2Vec2 toMetres(engine::Vec2 point) {
    return {point.x / kUnitsPerMetre, point.y / kUnitsPerMetre};
}

inline engine::Vec2 toUnits(b2Vec2 point) {
    return {point.x * kUnitsPerMetre, point.y * kUnitsPerMetre};
}

/// Makes the frame step keep `node` at the body's place and angle.
inline void carry(b2Body& body, engine::Node* node) {
    body.GetUserData().pointer = reinterpret_cast<uintptr_t>(node);
}

inline engine::Node* carriedBy(b2Body& body) {
    return reinterpret_cast<engine::Node*>(body.GetUserData().pointer);
}

}  // namespace physics
