#pragma once

#include "engine/media/Image.h"

namespace engine {

/// Grows a picture as the renderer's linear filter would, but with its colours weighted by their alpha, so
/// that the colour hidden under clear pixels does not bleed into the edge of a shape. A pixel that comes out
/// wholly clear keeps the plain mean of the colours around it. Neither side may shrink.
Image growLinearly(const Image& image, int width, int height);

}  // namespace engine
