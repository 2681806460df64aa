#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/Widget.h"

namespace engine {

/// A button of a Menu: one picture at rest, another while pressed. Its opacity reaches its children.
class MenuItem : public Node {
public:
    MenuItem(Sprite* normal, Sprite* pressed, std::function<void()> callback);
    static MenuItem* create(const std::string& normal, const std::string& pressed,
                            std::function<void()> callback);
    /// From the pictures `stem`_n.png and `stem`_s.png.
    static MenuItem* create(const std::string& stem, std::function<void()> callback);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    Sprite& normal() { return *normal_; }
    Sprite& pressed() { return *pressed_; }

private:
    friend class Menu;
    void setPressed(bool pressed);

    Sprite* normal_;
    Sprite* pressed_;
    std::function<void()> callback_;
    bool enabled_ = true;
};

/// A group of MenuItems, which are its children. It takes only touches that begin on an item, and the item
/// under the finger when it lifts is the one chosen.
class Menu : public Widget {
public:
    Menu() { setCascadesOpacity(true); }

protected:
    bool wantsTouchAt(Vec2 scenePoint) const override { return itemAt(scenePoint); }
    void onTouch(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 scenePoint) const;

    Ref<MenuItem> pressed_;
};

}  // namespace engine
