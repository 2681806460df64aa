/*
 * Ties an SDL renderer to the surface or window it draws on and keeps the scale between design
 * units and pixels. Until a design resolution is set, one unit is one pixel.
 */
#include "engine/host/View.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

View::View(std::shared_ptr<void> target, SDL_Renderer* renderer)
    : target_(std::move(target)), renderer_(renderer), canvas_(renderer) {
    if (!renderer) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    PixelRect frame;
    SDL_GetRendererOutputSize(renderer, &frame.width, &frame.height);
    frameSize_ = visibleSize_ = frame.size();
}

View::~View() {
    // The canvas lets go while the renderer still exists; `target_`, being a member, goes only
    // after this body has destroyed the renderer.
    canvas_.release();
    SDL_DestroyRenderer(renderer_);
}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    visibleSize_ = design;
    if (policy == ResolutionPolicy::FixedWidth) {
        // For a frame of 960 by 640, a design width of 480 shows a height of 640 * (480 / 960) =
        // 320; the design's own height is not used.
        visibleSize_.height = frameSize_.height * (design.width / frameSize_.width);
    } else {
        visibleSize_.width = frameSize_.width * (design.height / frameSize_.height);
    }
}

void View::present() {
    SDL_RenderPresent(renderer_);
}

OffscreenView::OffscreenView(Size frame)
    : OffscreenView(
          {SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frame.width), static_cast<int>(frame.height),
                                          32, SDL_PIXELFORMAT_RGB888),
           SDL_FreeSurface}) {}

// A constructor of its own, because the surface is needed twice: as the target to keep alive and
// as what the renderer draws on.
OffscreenView::OffscreenView(const std::shared_ptr<SDL_Surface>& surface)
    : View(surface, SDL_CreateSoftwareRenderer(surface.get())) {}

}  // namespace engine
