#pragma once

#include "engine/ui/Button.h"
#include "framework/PictureDownload.h"

class VQButtonImageDownDelegate {
public:
    virtual void onVQButtonImageDownTouchEvent(engine::Button& sender, engine::TouchPhase type) = 0;

protected:
    ~VQButtonImageDownDelegate() = default;
};

/// A button whose picture comes from a web server. It reports touches only once the picture is there.
class VQButtonImageDown final : public engine::Button {
public:
    /// It is `contentSize` large while it waits, and `imageSize` afterwards; a side of 0 is the picture's
    /// own.
    static VQButtonImageDown* create(const std::string& url, engine::Size contentSize, engine::Size imageSize,
                                     bool pressedSame);

    void stopResponseCallBack() { download_->stopResponseCallBack(); }

    VQButtonImageDownDelegate* delegate = nullptr;

private:
    PictureDownload* download_ = nullptr;
};
