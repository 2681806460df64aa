#include "engine/media/Picture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Renderer* renderer, const Image& image)
    : handle_(SDL_CreateTexture(renderer, image.surface()->format->format, SDL_TEXTUREACCESS_STREAMING,
                                image.width(), image.height())) {
    // Streaming, because the software renderer run-length encodes static textures again whenever their
    // opacity changes.
    if (!handle_) return;
    SDL_UpdateTexture(handle_, nullptr, image.surface()->pixels, image.surface()->pitch);
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
}

Texture::~Texture() {
    if (handle_) SDL_DestroyTexture(handle_);
}

}  // namespace engine
