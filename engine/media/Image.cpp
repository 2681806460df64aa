#include "engine/media/Image.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/media/DecodeGate.h"
#include "engine/media/LinearGrow.h"
#include "engine/media/ShrunkDecode.h"

namespace engine {
namespace {

/// The codecs start themselves on first use, but not safely from two threads at once.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
}

/// Surfaces of one pixel format share one description, which SDL frees with the last of them and makes
/// again for the next. Held for good, the descriptions that decoding and converting use are made once,
/// before any worker sees them, and never freed under a worker that is still reading one.
void holdPixelFormats() {
    [[maybe_unused]] static const bool held = [] {
        for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32,
                                    SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24}) {
            SDL_AllocFormat(format);
        }
        return true;
    }();
}

/// SDL keeps the last error of each thread that meets one, and frees it only for threads that it started.
/// The decoders run on threads of ours, one for every download.
void forgetErrorsWithThread() {
    struct Forgetting {
        ~Forgetting() { SDL_TLSCleanup(); }
    };
    [[maybe_unused]] static thread_local const Forgetting forgetting;
}

}  // namespace

Image::Image(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {}

Image::Image(int width, int height)
    : Image((holdPixelFormats(),
             SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888))) {}

Image Image::opaque(int width, int height) {
    holdPixelFormats();
    return Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

std::optional<Image> Image::adopt(SDL_Surface* surface) {
    holdPixelFormats();
    forgetErrorsWithThread();
    if (!surface) return {};
    const Image source(surface);
    const bool mayShowThrough =
        surface->format->Amask || surface->format->palette || SDL_HasColorKey(surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(
        surface, mayShowThrough ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
    if (!converted) return {};
    return Image(converted);
}

std::optional<Image> Image::decode(std::string_view bytes) {
    startCodecs();
    holdPixelFormats();
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> Image::decodeUntrusted(std::string_view bytes, const UntrustedDecoding& how) {
    const auto header = readImageHeader(bytes);
    if (!header || std::max(header->width, header->height) > how.longestSide) return {};
    const auto turn = DecodeGate::instance().enter(how.stop);
    if (!turn) return {};
    forgetErrorsWithThread();
    const auto fit = [](int own, int most) { return most > 0 ? std::min(own, most) : own; };
    const int width = fit(header->width, how.fitWidth);
    const int height = fit(header->height, how.fitHeight);
    auto image = decodeShrunk(bytes, *header, width, height, how.stop);
    if (image && (image->width() != width || image->height() != height)) return {};
    const auto grown = [&](int own, int most) { return how.growToFit ? std::max(own, most) : own; };
    const int grownWidth = grown(width, how.fitWidth);
    const int grownHeight = grown(height, how.fitHeight);
    if (image && (grownWidth != width || grownHeight != height))
        return growLinearly(*image, grownWidth, grownHeight);
    return image;
}

std::optional<Image> Image::load(const std::filesystem::path& path) {
    const auto bytes = readFile(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool Image::save(const std::filesystem::path& path) const {
    startCodecs();
    forgetErrorsWithThread();
    constexpr int kJpegQuality = 92;
    const bool jpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
    return (jpeg ? IMG_SaveJPG(surface(), path.c_str(), kJpegQuality)
                 : IMG_SavePNG(surface(), path.c_str())) == 0;
}

int Image::width() const {
    return surface_->w;
}

int Image::height() const {
    return surface_->h;
}

bool Image::isOpaque() const {
    return surface_->format->Amask == 0;
}

Color Image::pixel(int x, int y) const {
    Color color;
    SDL_GetRGBA(row(y)[x], surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

void Image::setPixel(int x, int y, Color color) {
    row(y)[x] = std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

std::uint32_t* Image::row(int y) const {
    return static_cast<std::uint32_t*>(surface_->pixels) + y * (surface_->pitch / 4);
}

}  // namespace engine
