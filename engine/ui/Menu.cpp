/*
 * Keeps the item under a moving finger pressed and runs the callback of the one it lifts on. The
 * item is looked up anew for each touch event, so a finger may slide from one to another.
 */
#include "engine/ui/Menu.h"

#include <ranges>

namespace engine {

MenuItem::MenuItem(Sprite* normal, Sprite* pressed, std::function<void()> callback)
    : normal_(add(normal, {.anchor = anchor::kBottomLeft})),
      pressed_(add(pressed, {.anchor = anchor::kBottomLeft, .visible = false})),
      callback_(std::move(callback)) {
    setAnchor(anchor::kCentre);
    setSize(normal->size());
    setCascadesOpacity(true);
}

MenuItem* MenuItem::create(const std::string& normal, const std::string& pressed,
                           std::function<void()> callback) {
    return make<MenuItem>(Sprite::create(normal), Sprite::create(pressed), std::move(callback));
}

MenuItem* MenuItem::create(const std::string& stem, std::function<void()> callback) {
    return create(stem + "_n.png", stem + "_s.png", std::move(callback));
}

void MenuItem::setPressed(bool pressed) {
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

void Menu::onTouch(const Touch& touch) {
    // The Ref keeps the item, and so its callback, alive even if the callback removes it.
    const Ref<MenuItem> item = itemAt(touch.location);
    if (pressed_) pressed_->setPressed(false);
    pressed_ = touch.isOver() ? nullptr : item;
    if (pressed_) pressed_->setPressed(true);
    // Comes last because the callback may remove the menu, after which its members must not be
    // touched.
    if (item && touch.phase == TouchPhase::Ended) item->callback_();
}

MenuItem* Menu::itemAt(Vec2 scenePoint) const {
    // Later children draw in front, so searching backwards finds the topmost of overlapping items.
    for (const auto& child : children() | std::views::reverse) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->contains(scenePoint)) return item;
    }
    return nullptr;
}

}  // namespace engine
