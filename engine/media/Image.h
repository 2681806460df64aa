#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// A rectangle of pixels, counted from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelRect&) const = default;
};

/// How bytes from outside are decoded.
struct UntrustedDecoding {
    /// A picture whose header claims a longer side is refused undecoded.
    int longestSide;
    /// Each side is shrunk by area to at most this many pixels; 0 keeps it whole.
    int fitWidth = 0;
    int fitHeight = 0;
    /// A side shorter than its fit is grown to it, its colours weighted by alpha, so that the renderer draws
    /// the picture at its own size and its linear filter lets no colour hidden under clear pixels show.
    bool growToFit = false;
    /// Once this is stopped, decoding gives up, with nothing.
    std::stop_token stop;
};

/// Decoded pixels in memory. Any thread may make one.
class Image {
public:
    /// A wholly transparent image.
    Image(int width, int height);
    /// A black one without alpha, which is copied rather than blended.
    static Image opaque(int width, int height);
    static std::optional<Image> decode(std::string_view bytes);
    /// Decodes a PNG, JPEG or WebP, its header read first; any other format is refused undecoded, since its
    /// size cannot be known beforehand. Such decodes take turns, a bounded few at once in the process.
    static std::optional<Image> decodeUntrusted(std::string_view bytes, const UntrustedDecoding& how);
    static std::optional<Image> load(const std::filesystem::path& path);
    /// Takes the surface over; nothing for a null one.
    static std::optional<Image> adopt(SDL_Surface* surface);

    /// Saves as JPEG when the name says so, else as PNG.
    [[nodiscard]] bool save(const std::filesystem::path& path) const;

    int width() const;
    int height() const;
    bool isOpaque() const;
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    SDL_Surface* surface() const { return surface_.get(); }
    /// Pixels as 0xAARRGGBB, where the alpha of an opaque image means nothing.
    std::uint32_t* row(int y) const;

private:
    explicit Image(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

}  // namespace engine
