#pragma once

#include <optional>
#include <stop_token>
#include <string_view>

#include "engine/media/Image.h"
#include "engine/media/ImageHeader.h"

namespace engine {

/// Most scans of a progressive JPEG, each of which walks the whole frame again. The usual progression has
/// 10 scans for colour, 6 for grey and 18 for four channels of ink.
inline constexpr int kMostJpegScans = 32;

/// Decodes the picture that `header` was read from, by its own codec, shrunk by area to `width` x `height`
/// pixels: where the codec can scale while it decodes, it does. Nothing when the codec finds fault, when the
/// picture is not what its header said, or once `stop` is stopped.
std::optional<Image> decodeShrunk(std::string_view bytes, const ImageHeader& header, int width, int height,
                                  const std::stop_token& stop);

}  // namespace engine
