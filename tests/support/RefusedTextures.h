#pragma once

// Stands in front of the renderer's SDL_CreateTexture, so that a test can make it refuse, as it does when its
// memory has run out. Include it in one source file of a test program only.

#include <cstdint>

#include "tests/support/PassedOn.h"

struct SDL_Renderer;
struct SDL_Texture;

/// While set, the renderer makes no texture.
inline bool texturesRefused = false;

extern "C" SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, std::uint32_t format, int access, int width,
                                          int height) {
    static auto* const next =
        passedOn<SDL_Texture*(SDL_Renderer*, std::uint32_t, int, int, int)>("SDL_CreateTexture");
    return texturesRefused ? nullptr : next(renderer, format, access, width, height);
}
