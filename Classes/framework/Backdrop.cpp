#include "framework/Backdrop.h"

using namespace engine;

void continueUpward(Sprite& backdrop, const std::string& piece, float top) {
    const float reach = top - backdrop.boundingBox().origin.y;
    for (float foot = backdrop.height(); foot < reach;) {
        const Sprite* next = backdrop.add(
            Sprite::create(piece), {.at = Vec2{backdrop.width() / 2, foot}, .anchor = anchor::kBottom});
        if (next->height() <= 0) return;  // A missing picture, logged as such, carries nothing up.
        foot += next->height();
    }
}
