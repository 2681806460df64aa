/*
 * Makes a sprite at its final size at once and sets its picture later, when the download hands one
 * over.
 */
#include "framework/VQSpriteImageDown.h"

using namespace engine;

VQSpriteImageDown* VQSpriteImageDown::create(const std::string& url, Size size) {
    auto* sprite = make<VQSpriteImageDown>();
    sprite->setSize(size);
    sprite->download_ = PictureDownload::addTo(*sprite, url, size,
                                               [=](const Picture& picture) { sprite->setPicture(picture); });
    return sprite;
}
