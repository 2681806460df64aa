#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

/// What the layers over the store share: a dimmed screen and one menu, which also decides when they can
/// close.
class StoreOverlay : public engine::ColorLayer {
public:
    void buttonEnable() { menu_->setEnabled(true); }
    void buttonDisable() { menu_->setEnabled(false); }
    /// Does nothing while the buttons are disabled.
    void btnCloseCallBack();

protected:
    /// How long the host gets to bring up what it was asked for.
    static constexpr double kHostSeconds = 1;

    explicit StoreOverlay(int dimming) : ColorLayer(engine::kBlack.withAlpha(dimming)) {}

    /// Adds a line that the server had a say in, fitted to end before `right`.
    static engine::Label* addFitted(engine::Node& parent, const std::string& text,
                                    const engine::TextStyle& style, engine::Vec2 left, float right);

    /// Answers a button whose work the host does. The buttons rest meanwhile, so a double tap asks once.
    void handToHost(std::function<void()> request);
    /// Follows the overlay's removal.
    virtual void onClosed() = 0;

    engine::Menu* menu_ = nullptr;
};
