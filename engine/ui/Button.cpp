/*
 * Shows a normal or a pressed picture on a child sprite as a touch moves on and off the button,
 * and reports each phase to the listener.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {
constexpr float kSwell = 1.1f;
}  // namespace

Button::Button() : face_(add(make<Sprite>(), {.z = -1})) {
    setAnchor(anchor::kCentre);
    setCascadesOpacity(true);
}

Button* Button::create(const std::string& normal, const std::string& pressed, Listener listener) {
    PictureCache& pictures = Director::instance().pictures();
    auto* button = make<Button>();
    button->setPictures(pictures.find(normal), pictures.find(pressed));
    button->setListener(std::move(listener));
    return button;
}

void Button::setPictures(Picture normal, Picture pressed) {
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    setSize(normal_.size());
    face_->setPosition(size().centre());
    setPressed(false);
}

void Button::setPressed(bool pressed) {
    face_->setPicture(pressed && pressed_.texture ? pressed_ : normal_);
    // Only the face is scaled, so the area that takes touches stays the same while the button
    // swells.
    face_->setScale(pressed && !pressed_.texture ? kSwell : 1);
}

void Button::onTouch(const Touch& touch) {
    const bool inside = contains(touch.location);
    setPressed(inside && !touch.isOver());
    const bool missed = touch.phase == TouchPhase::Ended && !inside;
    // The copy keeps the function alive while it runs, even if it sets another listener or removes
    // the button.
    if (const auto listener = listener_) listener(*this, missed ? TouchPhase::Cancelled : touch.phase);
}

}  // namespace engine
