#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/Widget.h"

namespace engine {

/// A picture that reports every phase of a touch, anchored at its centre. A finger that lifts outside it
/// counts as cancelled.
class Button : public Widget {
public:
    using Listener = std::function<void(Button& sender, TouchPhase phase)>;

    Button();
    static Button* create(const std::string& normal, const std::string& pressed, Listener listener);

    /// Takes the normal picture's size. Without a pressed picture it swells a little instead.
    void setPictures(Picture normal, Picture pressed = {});
    void setListener(Listener listener) { listener_ = std::move(listener); }
    const Sprite& face() const { return *face_; }

protected:
    void onTouch(const Touch& touch) override;

private:
    void setPressed(bool pressed);

    Sprite* face_;
    Picture normal_;
    Picture pressed_;
    Listener listener_;
};

}  // namespace engine
