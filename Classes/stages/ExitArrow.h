#pragma once

#include "engine/scene/Sprite.h"

/// Adds to a stage the arrow that blinks at the middle of the screen's foot, where the halls of iron walls
/// are left.
engine::Sprite* addExitArrow(engine::Node& stage);
