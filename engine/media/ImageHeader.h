#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// What a picture file says of itself before any pixel is decoded.
struct ImageHeader {
    enum class Format { Png, Jpeg, WebP };

    Format format;
    int width;
    int height;
};

/// Read by the format's own codec. Nothing for any other format, nor for a header that the codec rejects.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

}  // namespace engine
