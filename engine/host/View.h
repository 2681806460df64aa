#pragma once

#include <memory>

#include "engine/media/Canvas.h"

namespace engine {

enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// The frame of pixels that the game is drawn into, and how design units map onto it.
class View {
public:
    virtual ~View();

    Size frameSize() const { return frameSize_; }
    /// Makes the design's width or height span the frame's; the other side shows whatever fits.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size visibleSize() const { return visibleSize_; }
    float pixelsPerUnit() const { return frameSize_.width / visibleSize_.width; }

    Canvas& canvas() { return canvas_; }
    void present();

    /// Tells the input method where in the scene the text being typed lies.
    virtual void startTextInput(const Rect& /*field*/) {}
    virtual void stopTextInput() {}

protected:
    /// Takes the renderer over; `target` is what it draws on, and is released after it.
    View(std::shared_ptr<void> target, SDL_Renderer* renderer);

private:
    std::shared_ptr<void> target_;
    SDL_Renderer* renderer_;
    Canvas canvas_;
    Size frameSize_;
    Size visibleSize_;
};

/// A view that draws into memory, in software.
class OffscreenView final : public View {
public:
    explicit OffscreenView(Size frame);

private:
    explicit OffscreenView(const std::shared_ptr<SDL_Surface>& surface);
};

}  // namespace engine
