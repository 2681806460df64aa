#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

/// The lobby's settings: a switch for the music of the stages, over a dimmed screen.
class MusicPopup final : public engine::ColorLayer {
public:
    explicit MusicPopup(std::function<void()> onClose);

    void setEnabled(bool enabled) { menu_->setEnabled(enabled); }

private:
    void configAction(bool musicOn);
    engine::Vec2 placeOf(bool musicOn) const { return (musicOn ? on_ : off_)->position(); }

    engine::Menu* menu_;
    engine::Node* on_;
    engine::Node* off_;
    engine::Node* marker_;
};
