#pragma once

#include "framework/VQButtonImageDown.h"
#include "framework/VQPopup.h"

/// Hears each of these once, in this order.
class StartDelegate {
public:
    /// The full-screen ad is gone, or there was none.
    virtual void onStartFullADSClose() = 0;
    /// Everything is done, and the layer is about to remove itself.
    virtual void onStartClose() = 0;

protected:
    ~StartDelegate() = default;
};

/// What greets the player once a launch: the notice, the offer of an update, a full-screen ad and then a
/// dialog ad. Each launch shows the next ad of each list.
class Start final : public engine::Layer, VQButtonImageDownDelegate, VQPopupDelegate {
public:
    explicit Start(StartDelegate& delegate) : delegate_(delegate) {}

    /// With no ad to show it is over, and has removed itself, by the time this returns.
    void start();
    /// Closes the full-screen ad, if that is up.
    void closeBtnCallBack();

private:
    void noticeImagePopup();
    void isMTPopup();
    void close();

    void onVQButtonImageDownTouchEvent(engine::Button& sender, engine::TouchPhase type) override;
    void onVQPopupOk(int tag) override;
    void onVQPopupCancel(int) override { close(); }

    StartDelegate& delegate_;
    engine::Node* imageAdLayer_ = nullptr;
    /// Where the ad that is up leads.
    std::string link_;
};
