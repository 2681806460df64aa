#include "engine/media/Canvas.h"

#include <SDL.h>

namespace engine {
namespace {

int nearest(float coordinate) {
    // The small bias keeps both edges of a picture that lies on a half pixel rounding the same way.
    return static_cast<int>(std::floor(coordinate + 0.501f));
}

/// Rounds the edges, not the size, so that neighbours still meet.
PixelRect snapped(const Rect& rect) {
    const int x = nearest(rect.minX());
    const int y = nearest(rect.minY());
    return {x, y, nearest(rect.maxX()) - x, nearest(rect.maxY()) - y};
}

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

}  // namespace

Picture Canvas::upload(const Image& image, std::string name) const {
    return {std::move(name),
            new Texture(renderer_, image),
            {0, 0, image.width(), image.height()},
            image.isOpaque()};
}

void Canvas::begin(float pixelsPerUnit) {
    PixelRect frame;
    SDL_GetRendererOutputSize(renderer_, &frame.width, &frame.height);
    toPixels_ = {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, {0, frame.size().height}};
    clips_ = {frame};
    setColor(kBlack);
    SDL_RenderClear(renderer_);
}

Image Canvas::capture() const {
    Image image(clips_.front().width, clips_.front().height);
    const SDL_Surface* surface = image.surface();
    SDL_RenderReadPixels(renderer_, nullptr, surface->format->format, surface->pixels, surface->pitch);
    return image;
}

void Canvas::draw(const Picture& picture, const Transform& transform, const Rect& rect, Color tint) {
    const Transform toPixels = toPixels_ * transform;
    const PixelRect covered = snapped(toPixels.bounds(rect));
    if (!picture.texture || tint.a == 0 || isHidden(covered)) return;

    const bool turned = toPixels.xAxis.y != 0 || toPixels.xAxis.x < 0;
    const bool mirrored = toPixels.determinant() > 0;
    const bool solid = picture.opaque && tint.a == 255 && toPixels.xAxis.y == 0;
    SDL_Texture* texture = picture.texture->handle();
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);

    const SDL_Rect source = toSdl(picture.area);
    if (!turned && !mirrored) {
        const SDL_Rect target = toSdl(covered);
        SDL_RenderCopy(renderer_, texture, &source, &target);
        return;
    }
    const Size size{toPixels.xAxis.length() * rect.size.width, toPixels.yAxis.length() * rect.size.height};
    const SDL_Rect target = toSdl(snapped({toPixels(rect.centre()) - size.centre(), size}));
    const Vec2 right = mirrored ? -toPixels.xAxis : toPixels.xAxis;
    const double degrees = std::atan2(double{right.y}, right.x) * 180 / std::numbers::pi;
    if (SDL_RectEmpty(&target)) return;
    SDL_RenderCopyEx(renderer_, texture, &source, &target, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Canvas::fill(const Transform& transform, const Rect& rect, Color color) {
    const PixelRect covered = snapped((toPixels_ * transform).bounds(rect));
    if (color.a == 0 || isHidden(covered)) return;
    const SDL_Rect target = toSdl(covered);
    setColor(color);
    SDL_RenderFillRect(renderer_, &target);
}

void Canvas::line(const Transform& transform, Vec2 from, Vec2 to, Color color) {
    const Vec2 a = toPixels_(transform(from));
    const Vec2 b = toPixels_(transform(to));
    setColor(color);
    SDL_RenderDrawLine(renderer_, nearest(a.x), nearest(a.y), nearest(b.x), nearest(b.y));
}

void Canvas::pushClip(const Transform& transform, const Rect& rect) {
    clips_.push_back(intersection(clips_.back(), snapped((toPixels_ * transform).bounds(rect))));
    applyClip();
}

void Canvas::popClip() {
    clips_.pop_back();
    applyClip();
}

void Canvas::setColor(Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
}

void Canvas::applyClip() {
    const SDL_Rect clip = toSdl(clips_.back());
    SDL_RenderSetClipRect(renderer_, clips_.size() > 1 ? &clip : nullptr);
}

bool Canvas::isHidden(const PixelRect& pixels) const {
    const PixelRect seen = intersection(pixels, clips_.back());
    return seen.width == 0 || seen.height == 0;
}

}  // namespace engine
