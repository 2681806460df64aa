/*
 * Draws a node's picture whole, as nine stretched slices, or cut off at a percentage of the width.
 * setPicture() also sets the node's size, so a size of one's own comes after it.
 */
#include "engine/scene/Sprite.h"

#include <array>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// One of the three bands of a nine-slice along an axis, in the picture and on the node.
struct Band {
    int firstPixel;
    int pixels;
    float start;
    float length;
};

// Caps keep a third of the pixels, rounded down, at one unit each: 32 pixels on a length of 100
// give 10, 80 and 10 units. On a length of 12 they shrink to 6 each, leaving the middle 0.
std::array<Band, 3> bands(int pixels, float length) {
    const int cap = pixels / 3;
    const float capLength = std::min(static_cast<float>(cap), length / 2);
    return {{{0, cap, 0, capLength},
             {cap, pixels - 2 * cap, capLength, length - 2 * capLength},
             {pixels - cap, cap, length - capLength, capLength}}};
}

}  // namespace

Sprite* Sprite::create(const std::string& name) {
    auto* sprite = make<Sprite>();
    sprite->setPicture(name);
    return sprite;
}

void Sprite::setPicture(const std::string& name) {
    setPicture(Director::instance().pictures().find(name));
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    setSize(picture_.size());
}

void Sprite::draw(Canvas& canvas, const Transform& transform) {
    const Vec2 flipped{flippedX_ ? 1.f : 0, flippedY_ ? 1.f : 0};
    // A flipped axis runs backwards from the far edge: at width 50, x = 10 lands on 40.
    const Transform flip{{1 - 2 * flipped.x, 0}, {0, 1 - 2 * flipped.y}, size().pointAt(flipped)};
    canvas.draw(picture_, transform * flip, {{}, size()}, drawnTint());
}

NineSlice::NineSlice(const std::string& name, Size size) {
    setPicture(name);
    setSize(size);
}

void NineSlice::draw(Canvas& canvas, const Transform& transform) {
    const PixelRect whole = picture().area;
    Picture slice = picture();
    for (const Band& row : bands(whole.height, height())) {
        for (const Band& column : bands(whole.width, width())) {
            slice.area = {whole.x + column.firstPixel, whole.y + row.firstPixel, column.pixels, row.pixels};
            // Rows count from the top but y runs up: at height 100 the first row, 10 long, starts
            // at 90.
            const Vec2 corner{column.start, height() - row.start - row.length};
            canvas.draw(slice, transform, {corner, {column.length, row.length}}, drawnTint());
        }
    }
}

void ProgressBar::draw(Canvas& canvas, const Transform& transform) {
    canvas.pushClip(transform, {{}, {width() * percentage_ / 100, height()}});
    Sprite::draw(canvas, transform);
    canvas.popClip();
}

}  // namespace engine
