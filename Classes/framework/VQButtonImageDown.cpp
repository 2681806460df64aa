/*
 * Makes a button that gets its picture and its touch listener together, once the download
 * delivers.
 */
#include "framework/VQButtonImageDown.h"

using namespace engine;

VQButtonImageDown* VQButtonImageDown::create(const std::string& url, Size contentSize, Size imageSize,
                                             bool pressedSame) {
    auto* button = make<VQButtonImageDown>();
    button->setSize(contentSize);
    // The delegate is looked up at each touch, so it may be set after create returns.
    button->download_ = PictureDownload::addTo(*button, url, imageSize, [=](const Picture& picture) {
        button->setPictures(picture, pressedSame ? picture : Picture{});
        button->setListener([=](Button& sender, TouchPhase type) {
            if (button->delegate) button->delegate->onVQButtonImageDownTouchEvent(sender, type);
        });
    });
    return button;
}
