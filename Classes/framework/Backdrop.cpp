#include "framework/Backdrop.h"

using namespace engine;

namespace {
// Stacks copies of `piece` on `backdrop` from the height `edge` in its own space on to `end`.
void stack(Sprite& backdrop, const std::string& piece, float edge, float end) {
    const float direction = end > edge ? 1 : -1;
    const Vec2 joint = direction > 0 ? anchor::kBottom : anchor::kTop;
    for (float at = edge; (end - at) * direction > 0;) {
        const Sprite* next =
            backdrop.add(Sprite::create(piece), {.at = Vec2{backdrop.width() / 2, at}, .anchor = joint});
        if (next->height() <= 0) return;  // A missing picture, logged as such, carries nothing on.
        at += direction * next->height();
    }
}
}  // namespace

void continueUpward(Sprite& backdrop, const std::string& piece, float top) {
    stack(backdrop, piece, backdrop.height(), top - backdrop.boundingBox().origin.y);
}

void continueDownward(Sprite& backdrop, const std::string& piece, float bottom) {
    stack(backdrop, piece, 0, bottom - backdrop.boundingBox().origin.y);
}
