/*
 * Measures what a game-like frame costs when drawn with bare SDL calls, without the engine. It
 * builds a software renderer over a surface in memory, one large background and one sprite
 * texture, then draws the same kind of scene over and over. Each frame is timed from clearing to
 * presenting, and the median of the frames after the warm-up is returned.
 */
#include "bench/Floor.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/Samples.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr int kSprites = 30;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;

// The deleter is a plain function pointer, so each owner is given its matching SDL destroy
// function when it is made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Made the way the engine makes its textures: streaming, linearly filtered, and filled once.
Owned<SDL_Texture> texture(SDL_Renderer* renderer, Uint32 format, int width, int height,
                           Uint32 (*colourAt)(int x, int y)) {
    Owned<SDL_Texture> made(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height),
                            SDL_DestroyTexture);
    if (!made) throw std::runtime_error(SDL_GetError());
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = colourAt(x, y);
    }
    // Both formats in use take 32 bits a pixel, hence a pitch of four bytes times the width.
    SDL_UpdateTexture(made.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    return made;
}

Uint32 wall(int x, int y) {
    // Opaque, with red from x and green from y, each wrapping at 256: (40, 100) gives 24 and 44,
    // so 0xFF182C40.
    return 0xFF000000u | static_cast<Uint32>((x * 7) % 256) << 16 | static_cast<Uint32>((y * 3) % 256) << 8 |
           0x40;
}

/// A figure in an oval, with the clear corners that every cut-out sprite has.
Uint32 figure(int x, int y) {
    // The oval fills the 50 by 76 picture around (25, 38). At the corner (0, 0) the sum is 2, so
    // it is clear; at the centre it is 0.
    const double dx = (x - 25) / 25.0;
    const double dy = (y - 38) / 38.0;
    return dx * dx + dy * dy <= 1 ? 0xFFC08040u : 0x00000000u;
}

}  // namespace

double measureFrameFloor() {
    // Declared before the renderer and the textures so that it is destroyed after them: the
    // renderer draws into this surface. If it could not be made, creating the renderer fails as
    // well, and the one check below covers both.
    const Owned<SDL_Surface> frame(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(frame.get()), SDL_DestroyRenderer);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    const auto background = texture(renderer.get(), SDL_PIXELFORMAT_RGB888, 600, 980, wall);
    const auto sprite = texture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, 50, 76, figure);
    // The backdrop is opaque and can be copied as it is; the sprite needs blending for its clear
    // corners.
    SDL_SetTextureBlendMode(background.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(sprite.get(), SDL_BLENDMODE_BLEND);

    std::vector<double> costs;
    for (int frameNo = 0; frameNo < kWarmUpFrames + kFrames; ++frameNo) {
        const auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        // Works out at (-60, -90), so the backdrop overhangs the frame on every side and the
        // excess is clipped.
        const SDL_Rect backdrop{(kWidth - 600) / 2, (kHeight - 980) / 2, 600, 980};
        SDL_RenderCopy(renderer.get(), background.get(), nullptr, &backdrop);
        // The remainders keep each sprite wholly inside the frame, with x below 430 and y below
        // 724. Sprite 3 in frame 100 lands at (19, 493).
        for (int i = 0; i < kSprites; ++i) {
            // Spread over the frame, and moving, as figures in play do.
            const SDL_Rect place{(i * 83 + frameNo * 2) % (kWidth - 50), (i * 131 + frameNo) % (kHeight - 76),
                                 50, 76};
            SDL_RenderCopy(renderer.get(), sprite.get(), nullptr, &place);
        }
        // SDL may queue draw calls until the frame is presented, so presenting belongs inside the
        // timed span.
        SDL_RenderPresent(renderer.get());
        if (frameNo >= kWarmUpFrames)
            costs.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }
    // A median, so that a few frames held up by the system barely move the result.
    return median(costs);
}
