#pragma once

#include <optional>
#include <vector>

#include "engine/media/Picture.h"

namespace engine {

/// Draws into a frame. Each call takes the transform from the caller's space to design units.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    Picture upload(const Image& image, std::string name = {}) const;

    /// Starts a black frame in which a design unit is `pixelsPerUnit` pixels long.
    void begin(float pixelsPerUnit);
    float pixelsPerUnit() const { return toPixels_.xAxis.x; }
    /// What has been drawn since begin().
    Image capture() const;

    /// Stretches the picture over `rect`; the tint's alpha is the opacity.
    void draw(const Picture& picture, const Transform& transform, const Rect& rect, Color tint);
    void fill(const Transform& transform, const Rect& rect, Color color);
    void line(const Transform& transform, Vec2 from, Vec2 to, Color color);

    /// Confines drawing to `rect` and the clips before it, until the matching popClip().
    void pushClip(const Transform& transform, const Rect& rect);
    void popClip();

private:
    void setColor(Color color);
    void applyClip();
    bool isHidden(const PixelRect& pixels) const;

    SDL_Renderer* renderer_;
    Transform toPixels_;
    /// The frame itself comes first.
    std::vector<PixelRect> clips_;
};

}  // namespace engine
