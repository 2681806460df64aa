#pragma once

#include "engine/core/Geometry.h"

/// The screen's metrics, filled once at launch. Frame sizes are in pixels, all others in design units.
struct AppManager {
    static AppManager* getInstance();

    /// Fits the design area into a frame: across it when the frame is narrower, else from top to bottom.
    void measure(engine::Size frame);
    bool isFixedWidth() const { return designRatio > frameRatio; }

    float designWidth = 480;
    float designHeight = 800;
    float designRatio = designWidth / designHeight;
    float frameWidth = 0;
    float frameHeight = 0;
    float frameRatio = 0;
    float visibleWidth = 0;
    float visibleHeight = 0;
    float visibleRatio = 0;
    float marginLeft = 0;
    float marginRight = 0;
    float marginTop = 0;
    float marginBottom = 0;
};

/// The metrics that layouts are written in, under short names.
namespace screen {
inline float width() {
    return AppManager::getInstance()->visibleWidth;
}
inline float height() {
    return AppManager::getInstance()->visibleHeight;
}
inline engine::Vec2 centre() {
    return {width() / 2, height() / 2};
}
/// Where the 480 by 800 design area begins.
inline float left() {
    return AppManager::getInstance()->marginLeft;
}
inline float bottom() {
    return AppManager::getInstance()->marginBottom;
}
/// The height of the strip that is kept free for the banner ad.
float banner();
}  // namespace screen
