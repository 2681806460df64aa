/*
 * Draws pictures, rectangles and lines through an SDL renderer, turning design units into whole
 * pixels. begin() must come first: it sets the transform and puts the frame at the bottom of
 * clips_, on which clipping and the hidden test rest. A picture goes from draw() to drawAt(),
 * which asks drawKept() for a prepared copy and otherwise copies the texture directly. Prepared
 * copies and veils are flagged when used, and begin() drops those the previous frame left unused.
 * Preparing one switches the render target and then returns to the default one, so the frame must
 * be that default target.
 */
#include "engine/media/Canvas.h"

#include <SDL.h>

#include <cmath>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

// 2.5 and 2.4995 both give 3. The floor keeps the rule the same below zero, where the cast alone
// would round towards zero.
int nearest(float coordinate) {
    // The small bias keeps both edges of a picture that lies on a half pixel rounding the same way.
    return static_cast<int>(std::floor(coordinate + 0.501f));
}

/// Rounds the edges, not the size, so that neighbours still meet.
PixelRect snapped(const Rect& rect) {
    // A rect from 0.4 to 10.6 becomes 0 to 11, and a neighbour that begins at 10.6 begins at 11
    // too.
    const int x = nearest(rect.minX());
    const int y = nearest(rect.minY());
    return {x, y, nearest(rect.maxX()) - x, nearest(rect.maxY()) - y};
}

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Rects that do not meet give a width or height of 0, never a negative one: 0 to 10 against 15 to
// 20 gives x 15, width 0.
PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

/// Below this many pixels, a picture with clear parts is always blended whole.
constexpr int kLargeArea = 256 * 256;
/// A drawing this many times the frame's area is cut to the part in sight before it is resized.
constexpr long kOversized = 4;

/// The part of `source`, drawn over `target`, whose pixels fall inside `frame`, in whole pixels of the
/// source, and where that part is drawn.
std::pair<PixelRect, PixelRect> cutToSight(const PixelRect& source, const PixelRect& target,
                                           const PixelRect& frame) {
    // The caller has made sure that the target is large and partly in sight, so neither scale is
    // zero. With a source 1000 wide drawn 4000 wide from x -1001 in a frame 800 wide, the scale is
    // 4 and source columns 250 to 451 are taken, rounded outwards so that no edge of the frame
    // stays bare.
    const PixelRect shown = intersection(target, frame);
    const double across = static_cast<double>(target.width) / source.width;
    const double down = static_cast<double>(target.height) / source.height;
    const int left = static_cast<int>(std::floor((shown.x - target.x) / across));
    const int right = static_cast<int>(std::ceil((shown.x + shown.width - target.x) / across));
    const int top = static_cast<int>(std::floor((shown.y - target.y) / down));
    const int bottom = static_cast<int>(std::ceil((shown.y + shown.height - target.y) / down));
    const auto at = [](int origin, int pixel, double scale) {
        return origin + static_cast<int>(std::lround(pixel * scale));
    };
    // Placed by the whole source pixels taken, not by the frame's edges, or the picture would
    // shift and stretch slightly. In the example above the part is drawn from -1 to 803, a little
    // past the frame on both sides.
    const int x = at(target.x, left, across);
    const int y = at(target.y, top, down);
    return {{source.x + left, source.y + top, right - left, bottom - top},
            {x, y, at(target.x, right, across) - x, at(target.y, bottom, down) - y}};
}

/// The bands of rows, as first and end, in which some pixel of `area` lets what is behind show through.
std::vector<std::pair<int, int>> rowsToBlend(SDL_Texture* texture, const PixelRect& area) {
    std::vector<std::pair<int, int>> bands;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect rect = toSdl(area);
    // Without the pixels, the whole height counts as one band to blend, which makes keep() give
    // the picture up as plain.
    if (SDL_LockTexture(texture, &rect, &pixels, &pitch) != 0) return {{0, area.height}};
    for (int y = 0; y < area.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
        // The top byte is the alpha only in ARGB8888, which drawKept() requires of a flat picture.
        const bool clear =
            std::any_of(row, row + area.width, [](Uint32 pixel) { return pixel >> 24 != 0xFF; });
        if (!clear) continue;
        // A row that follows the last band extends it, so bands stay in order and never touch:
        // clear rows 0, 1 and 5 give {0, 2} and {5, 6}.
        if (!bands.empty() && bands.back().second == y) {
            bands.back().second = y + 1;
        } else {
            bands.emplace_back(y, y + 1);
        }
    }
    SDL_UnlockTexture(texture);
    return bands;
}

}  // namespace

Picture Canvas::upload(const Image& image, std::string name) const {
    Ref<Texture> texture = new Texture(renderer_, image);
    if (!texture->handle()) {
        log::warn("cannot make a texture of {}: {}", name, SDL_GetError());
        texture = nullptr;
    }
    return {std::move(name), std::move(texture), {0, 0, image.width(), image.height()}, image.isOpaque()};
}

void Canvas::begin(float pixelsPerUnit) {
    PixelRect frame;
    SDL_GetRendererOutputSize(renderer_, &frame.width, &frame.height);
    // Design units count upwards and pixels downwards, hence the negative y axis. At 2 pixels a
    // unit in a frame 600 high, y 0 lands on row 600 and y 300 on row 0.
    toPixels_ = {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, {0, frame.size().height}};
    clips_ = {frame};
    // A new entry starts out flagged, so it survives the next begin() and can be found once more;
    // if that frame does not draw it, the begin() after that frees it.
    std::erase_if(kept_, [](const Kept& kept) { return !kept.drawnThisFrame; });
    for (Kept& kept : kept_) kept.drawnThisFrame = false;
    std::erase_if(veils_, [](const Veil& veil) { return !veil.drawnThisFrame; });
    for (Veil& veil : veils_) veil.drawnThisFrame = false;
    setColor(kBlack);
    SDL_RenderClear(renderer_);
}

// Takes its size from the first clip, so pushed clips do not shrink it. The pixels are read in the
// surface's own format and pitch.
Image Canvas::capture() const {
    Image image(clips_.front().width, clips_.front().height);
    const SDL_Surface* surface = image.surface();
    SDL_RenderReadPixels(renderer_, nullptr, surface->format->format, surface->pixels, surface->pitch);
    return image;
}

void Canvas::draw(const Picture& picture, const Transform& transform, const Rect& rect, Color tint) {
    const Transform toPixels = toPixels_ * transform;
    const Rect bounds = toPixels.bounds(rect);
    const PixelRect covered = snapped(bounds);
    if (!picture.texture || tint.a == 0 || isHidden(covered)) return;

    // A half turn leaves xAxis.y at 0, so the sign of xAxis.x has to be tested as well.
    const bool turned = toPixels.xAxis.y != 0 || toPixels.xAxis.x < 0;
    // The y axis of toPixels_ already points the other way, so a plain picture has a negative
    // determinant and a positive one means a mirrored picture.
    const bool mirrored = toPixels.determinant() > 0;
    // At a slant the edges and corners must let the background through, so even an opaque picture
    // is then blended.
    const bool solid = picture.opaque && tint.a == 255 && toPixels.xAxis.y == 0;
    PixelRect target = covered;
    // Unrounded, since the rounded size changes by a pixel as the picture moves.
    Size exact = bounds.size;
    double degrees = 0;
    if (turned || mirrored) {
        // SDL turns a picture about the centre of its place, so the place is the unturned size
        // around the same centre, not the bounds. A 100 by 40 picture turned a quarter has bounds
        // of 40 by 100 but is placed as 100 by 40.
        const Size size{toPixels.xAxis.length() * rect.size.width,
                        toPixels.yAxis.length() * rect.size.height};
        target = snapped({toPixels(rect.centre()) - size.centre(), size});
        exact = size;
        // SDL mirrors left to right before it turns, so a mirrored picture's right side points
        // against the x axis. A picture flipped top to bottom thus comes out as mirrored and
        // turned by half a circle.
        const Vec2 right = mirrored ? -toPixels.xAxis : toPixels.xAxis;
        degrees = std::atan2(double{right.y}, right.x) * 180 / std::numbers::pi;
        // The bounds of a thin slanted picture can cover pixels although its own thickness rounds
        // to none.
        if (target.width <= 0 || target.height <= 0) return;
    }
    // Such as an ad shown at its own size on a large screen: resized whole, even the renderer would copy it
    // at its drawn size first.
    const PixelRect& frame = clips_.front();
    if (!turned && !mirrored &&
        static_cast<long>(target.width) * target.height > kOversized * frame.width * frame.height) {
        // The copy shares the texture; only its area is cut down.
        Picture part = picture;
        std::tie(part.area, target) = cutToSight(picture.area, target, frame);
        if (part.area.width <= 0 || part.area.height <= 0) return;
        return drawAt(part, target, target.size(), solid, tint);
    }
    drawAt(picture, target, exact, solid, tint, degrees, mirrored);
}

void Canvas::drawAt(const Picture& picture, const PixelRect& target, Size exact, bool solid, Color tint,
                    double degrees, bool mirrored) {
    // Fails on the first sight of a picture, or where no drawing can or should be made; the tint
    // was passed by value, so it is still whole here.
    if (drawKept(picture, target, exact, degrees, mirrored, solid, tint)) return;

    SDL_Texture* texture = picture.texture->handle();
    // Blend mode, colour and alpha stay set on a texture, and keep() changes them too, so they are
    // set anew before each copy.
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect source = toSdl(picture.area);
    const SDL_Rect place = toSdl(target);
    if (degrees == 0 && !mirrored) {
        SDL_RenderCopy(renderer_, texture, &source, &place);
        return;
    }
    SDL_RenderCopyEx(renderer_, texture, &source, &place, degrees, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool Canvas::drawKept(const Picture& picture, const PixelRect& target, Size exact, double degrees,
                      bool mirrored, bool solid, Color tint) {
    const bool resized = target.width != picture.area.width || target.height != picture.area.height;
    // A solid picture needs no blending, so turning or resizing it is left to the renderer.
    const bool reshaped = !solid && (degrees != 0 || mirrored || resized);
    Uint32 format = 0;
    SDL_QueryTexture(picture.texture->handle(), &format, nullptr, nullptr, nullptr);
    const bool large = picture.area.width * picture.area.height >= kLargeArea;
    const bool flat = degrees == 0 && !mirrored && !resized && format == SDL_PIXELFORMAT_ARGB8888 &&
                      (picture.opaque || large);
    // The renderer blends a tinted picture with clear parts several times slower than a plain one, so the
    // tint goes into the drawing.
    const bool tinted = !solid && !flat && format == SDL_PIXELFORMAT_ARGB8888 && tint != kWhite;
    if (!reshaped && !flat && !tinted) return false;
    // A flat drawing is tinted as it is copied, so its entry still matches while the picture
    // fades. A baked tint is part of the key: if it changes with each frame, no entry matches and
    // the picture is drawn directly.
    const Color baked = tinted ? tint : kWhite;

    // The entry's own reference keeps the source texture alive, so its address cannot come to
    // stand for another texture.
    const auto found = std::ranges::find_if(kept_, [&](const Kept& kept) {
        return kept.source.get() == picture.texture.get() && kept.area == picture.area &&
               kept.exact.width == exact.width && kept.exact.height == exact.height &&
               kept.degrees == degrees && kept.mirrored == mirrored && kept.tint == baked;
    });
    // Only what was drawn the same way in the frame before is worth keeping.
    if (found == kept_.end()) {
        // The caller draws it directly this time. The next identical call, in this frame or the
        // following one, finds the entry and has the drawing made.
        kept_.push_back(
            {picture.texture, picture.area, exact, target.width, target.height, degrees, mirrored, baked});
        return false;
    }
    if (tinted) tint = kWhite;
    Kept& kept = *found;
    // Set also for a plain entry, so that it stays and its rows are not searched again in the next
    // frame.
    kept.drawnThisFrame = true;
    if (!kept.drawing && !kept.plain) keep(kept, flat, picture.opaque);
    if (!kept.drawing) return false;

    const auto copy = [&](SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& place, bool blended) {
        SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopy(renderer_, texture, &source, &place);
    };
    int width = 0;
    int height = 0;
    SDL_QueryTexture(kept.drawing.get(), nullptr, nullptr, &width, &height);
    // The size is the drawing's own, not the target's, so it is copied without resizing even when
    // the rounded target differs by a pixel.
    const SDL_Rect place{target.x - kept.marginX, target.y - kept.marginY, width, height};
    if (kept.blendedRows.empty()) {
        copy(kept.drawing.get(), {0, 0, width, height}, place, !solid);
        return true;
    }
    // Bands of whole rows: the opaque ones from the drawing, the others blended from the picture itself.
    const auto copyRows = [&](int first, int end, bool fromPicture) {
        // Bands that begin at the top or end at the bottom leave nothing on that side.
        if (first >= end) return;
        const SDL_Rect rows{place.x, place.y + first, width, end - first};
        if (fromPicture) {
            // Rows of the drawing and of the area match one to one, since only a flat drawing,
            // neither resized nor turned, has bands.
            copy(kept.source->handle(), {kept.area.x, kept.area.y + first, width, end - first}, rows, true);
        } else {
            copy(kept.drawing.get(), {0, first, width, end - first}, rows, tint.a < 255);
        }
    };
    // With a height of 100 and bands {0, 10} and {40, 50}, rows 10 to 40 and 50 to 100 come from
    // the drawing and the rest from the picture.
    int row = 0;
    for (const auto& [first, end] : kept.blendedRows) {
        copyRows(row, first, false);
        copyRows(first, end, true);
        row = end;
    }
    copyRows(row, height, false);
    return true;
}

// Ends with a drawing, with the entry marked plain, or, if the texture cannot be made, with
// neither, so that the next draw tries again.
void Canvas::keep(Kept& kept, bool flat, bool opaque) {
    if (flat && !opaque) {
        kept.blendedRows = rowsToBlend(kept.source->handle(), kept.area);
        int blended = 0;
        for (const auto& [first, end] : kept.blendedRows) blended += end - first;
        // A frame of the picture's own then costs more than it saves.
        if (blended > kept.area.height * 3 / 4) {
            kept.plain = true;
            return;
        }
    }
    int width = kept.width;
    int height = kept.height;
    if (kept.degrees != 0) {
        // Room for the turned picture, and a pixel more on each side for the filtering.
        const double radians = kept.degrees * std::numbers::pi / 180;
        const double cosine = std::abs(std::cos(radians));
        const double sine = std::abs(std::sin(radians));
        width = static_cast<int>(std::ceil(kept.width * cosine + kept.height * sine)) + 2;
        height = static_cast<int>(std::ceil(kept.width * sine + kept.height * cosine)) + 2;
    }
    // A margin may be negative, as the unturned place can be wider than the turned picture. 100 by
    // 40 turned by 60 degrees needs 87 by 109, which gives margins of -6 and 34.
    kept.marginX = (width - kept.width) / 2;
    kept.marginY = (height - kept.height) / 2;
    kept.drawing = {SDL_CreateTexture(renderer_, flat ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, width, height),
                    SDL_DestroyTexture};
    if (!kept.drawing) return;

    // Copied as it is, alpha and all, onto a clear drawing, tinted if it is to be: blending comes when the
    // drawing is drawn.
    SDL_SetRenderTarget(renderer_, kept.drawing.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Clear all round, so that the corners a turned picture leaves free do not show when the
    // drawing is blended.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_Texture* source = kept.source->handle();
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, kept.tint.r, kept.tint.g, kept.tint.b);
    SDL_SetTextureAlphaMod(source, kept.tint.a);
    const SDL_Rect area = toSdl(kept.area);
    const SDL_Rect place{kept.marginX, kept.marginY, kept.width, kept.height};
    if (kept.degrees == 0 && !kept.mirrored) {
        SDL_RenderCopy(renderer_, source, &area, &place);
    } else {
        SDL_RenderCopyEx(renderer_, source, &area, &place, kept.degrees, nullptr,
                         kept.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    // Without this, the rest of the frame would be drawn into the kept drawing.
    SDL_SetRenderTarget(renderer_, nullptr);
}

void Canvas::fill(const Transform& transform, const Rect& rect, Color color) {
    // A slanted rectangle is filled as the upright box around it.
    const PixelRect covered = snapped((toPixels_ * transform).bounds(rect));
    if (color.a == 0 || isHidden(covered)) return;
    // When no veil can be made, the plain fill below does the blending.
    if (color.a < 255 && veil(covered, color)) return;
    const SDL_Rect target = toSdl(covered);
    setColor(color);
    SDL_RenderFillRect(renderer_, &target);
}

bool Canvas::veil(const PixelRect& pixels, Color color) {
    const PixelRect frame = clips_.front();
    // Matched without the alpha, which is set at each copy, so one veil serves a colour at every
    // opacity.
    auto found =
        std::ranges::find_if(veils_, [&](const Veil& veil) { return veil.color == color.withAlpha(255); });
    if (found == veils_.end()) {
        Veil made{color.withAlpha(255)};
        made.texture = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                          frame.width, frame.height),
                        SDL_DestroyTexture};
        if (!made.texture) return false;
        SDL_SetRenderTarget(renderer_, made.texture.get());
        setColor(made.color);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        found = veils_.insert(veils_.end(), std::move(made));
    }
    found->drawnThisFrame = true;
    // Cut to the frame, since the sheet is no larger: 200 pixels from x -50 become 150 from x 0.
    // Any part of the sheet will do, as it has one colour.
    const PixelRect seen = intersection(pixels, frame);
    const SDL_Rect source{0, 0, seen.width, seen.height};
    const SDL_Rect target = toSdl(seen);
    SDL_SetTextureAlphaMod(found->texture.get(), color.a);
    SDL_RenderCopy(renderer_, found->texture.get(), &source, &target);
    return true;
}

// One pixel thick whatever the scale, as only the ends are transformed.
void Canvas::line(const Transform& transform, Vec2 from, Vec2 to, Color color) {
    const Vec2 a = toPixels_(transform(from));
    const Vec2 b = toPixels_(transform(to));
    setColor(color);
    SDL_RenderDrawLine(renderer_, nearest(a.x), nearest(a.y), nearest(b.x), nearest(b.y));
}

void Canvas::pushClip(const Transform& transform, const Rect& rect) {
    // Cut by the clip before it, so an inner clip can never widen an outer one. A slanted rect
    // clips to its upright bounds.
    clips_.push_back(intersection(clips_.back(), snapped((toPixels_ * transform).bounds(rect))));
    applyClip();
}

// Needs a pushClip() before it: the frame's own entry has to stay, as applyClip() and isHidden()
// read the last one.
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
    // With only the frame left, clipping is switched off.
    SDL_RenderSetClipRect(renderer_, clips_.size() > 1 ? &clip : nullptr);
}

// True for an empty rect as well, which spares draw() and fill() a test of their own.
bool Canvas::isHidden(const PixelRect& pixels) const {
    const PixelRect seen = intersection(pixels, clips_.back());
    return seen.width == 0 || seen.height == 0;
}

}  // namespace engine
