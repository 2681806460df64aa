#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

/// Decoded pixels in memory. Any thread may make one.
class Image {
public:
    /// A wholly transparent image.
    Image(int width, int height);
    static std::optional<Image> decode(std::string_view bytes);
    /// Decodes bytes from outside: a PNG, JPEG or WebP whose header, read first, claims no side longer than
    /// `longestSide`. Any other format is refused undecoded, since its size cannot be known beforehand.
    static std::optional<Image> decodeUntrusted(std::string_view bytes, int longestSide);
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

private:
    explicit Image(SDL_Surface* surface);
    std::uint32_t* row(int y) const;

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

}  // namespace engine
