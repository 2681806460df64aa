#pragma once

#include "engine/scene/Sprite.h"

/// Carries `backdrop` on up to the height `top` in its parent's space, for screens taller than it, with
/// copies of `piece`: a picture as wide, whose foot joins the backdrop's top edge as its own top edge joins
/// its foot.
void continueUpward(engine::Sprite& backdrop, const std::string& piece, float top);
/// The same downward, to the height `bottom`: the piece's top edge joins the backdrop's foot, and its own.
void continueDownward(engine::Sprite& backdrop, const std::string& piece, float bottom);
