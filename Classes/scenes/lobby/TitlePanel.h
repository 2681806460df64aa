#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

/// The lobby's first panel: the title and the play button under a sky that swings between dusk and night.
class TitlePanel final : public engine::Layer {
public:
    /// It fills the screen above the height `wallTop`.
    TitlePanel(float wallTop, std::function<void()> onPlay);

    void setEnabled(bool enabled) { menu_->setEnabled(enabled); }

private:
    void addSkies(float wallTop);

    engine::Menu* menu_;
};
