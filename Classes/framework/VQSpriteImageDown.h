#pragma once

#include "engine/scene/Sprite.h"
#include "framework/PictureDownload.h"

/// A sprite whose picture comes from a web server and is scaled to a given size.
class VQSpriteImageDown final : public engine::Sprite {
public:
    static VQSpriteImageDown* create(const std::string& url, engine::Size size);

    void stopResponseCallBack() { download_->stopResponseCallBack(); }

private:
    PictureDownload* download_ = nullptr;
};
