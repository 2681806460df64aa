#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/media/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pixels in the form that the canvas draws from.
class Texture : public Object {
public:
    Texture(SDL_Renderer* renderer, const Image& image);
    ~Texture() override;

    /// Null when the renderer could not make it.
    SDL_Texture* handle() const { return handle_; }

private:
    SDL_Texture* handle_;
};

/// Something to draw: a whole picture file, or one frame of a sheet. Without a texture it draws nothing.
struct Picture {
    std::string name;
    Ref<Texture> texture;
    PixelRect area;
    /// Nothing shows through it, so it is copied instead of blended.
    bool opaque = false;

    Size size() const { return area.size(); }
};

}  // namespace engine
