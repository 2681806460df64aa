#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/media/Picture.h"

namespace engine {

/// Draws into a frame. Each call takes the transform from the caller's space to design units.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// Lets go of the drawings it keeps between frames; the renderer must still be there.
    void release() {
        kept_.clear();
        veils_.clear();
    }

    /// Without a texture, so that it draws nothing, where the renderer cannot make one.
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
    /// A picture as it was last drawn turned, mirrored, resized or tinted, or, for an opaque frame of a
    /// sheet or a large picture that is mostly opaque, without an alpha channel. The renderer turns, mirrors,
    /// resizes and blends slowly, so what is drawn the same way from one frame to the next is prepared once.
    struct Kept {
        Ref<Texture> source;
        PixelRect area;
        /// The size it is drawn at, before rounding; the drawing keeps the rounded size it was made at.
        Size exact;
        int width;
        int height;
        double degrees;
        bool mirrored;
        /// Drawn into it; white where the tint is left to the copy.
        Color tint;
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> drawing{nullptr, nullptr};
        /// Where the picture lies in the drawing.
        int marginX = 0;
        int marginY = 0;
        /// Of a drawing without an alpha channel, the bands of rows that must still be blended from the
        /// source, as first and end.
        std::vector<std::pair<int, int>> blendedRows;
        /// Whether keeping it was found not to pay.
        bool plain = false;
        bool drawnThisFrame = true;
    };

    /// A frame-sized sheet of one colour, since the renderer blends a copied picture several times faster
    /// than a filled rectangle.
    struct Veil {
        Color color;
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, nullptr};
        bool drawnThisFrame = true;
    };

    /// Draws the picture over pixels of the frame, turned clockwise by `degrees`.
    void drawAt(const Picture& picture, const PixelRect& target, Size exact, bool solid, Color tint,
                double degrees = 0, bool mirrored = false);
    /// Copies a kept drawing to `target`, or returns false if there is none yet.
    bool drawKept(const Picture& picture, const PixelRect& target, Size exact, double degrees, bool mirrored,
                  bool solid, Color tint);
    /// A flat drawing is the picture as it stands, without its alpha channel.
    void keep(Kept& kept, bool flat, bool opaque);
    /// Blends `color` over `pixels` from a veil, or returns false if it cannot be made.
    bool veil(const PixelRect& pixels, Color color);
    void setColor(Color color);
    void applyClip();
    bool isHidden(const PixelRect& pixels) const;

    SDL_Renderer* renderer_;
    Transform toPixels_;
    /// The frame itself comes first.
    std::vector<PixelRect> clips_;
    /// What was drawn in this frame or the last.
    std::vector<Kept> kept_;
    std::vector<Veil> veils_;
};

}  // namespace engine
