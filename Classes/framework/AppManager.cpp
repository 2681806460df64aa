/*
 * Works out the shared layout metrics, whose frame and visible sizes stay zero until measure() has
 * run.
 */
#include "framework/AppManager.h"

#include "framework/VQEnvironment.h"

AppManager* AppManager::getInstance() {
    static AppManager instance;
    return &instance;
}

void AppManager::measure(engine::Size frame) {
    frameWidth = frame.width;
    frameHeight = frame.height;
    frameRatio = frameWidth / frameHeight;
    // A 1080 by 1920 frame has ratio 0.5625, below 0.6, so the width stays 480, the height becomes
    // 853.3 and marginTop 26.7.
    visibleWidth = isFixedWidth() ? designWidth : frameWidth * (designHeight / frameHeight);
    visibleHeight = isFixedWidth() ? frameHeight * (designWidth / frameWidth) : designHeight;
    visibleRatio = visibleWidth / visibleHeight;
    marginLeft = marginRight = (visibleWidth - designWidth) / 2;
    marginTop = marginBottom = (visibleHeight - designHeight) / 2;
}

float screen::banner() {
    return VQEnvironment::ADS_BANNER_HIGHT;
}
