#pragma once

#include <map>

#include "engine/scene/Widget.h"

namespace engine {

class Director;

/// Carries touches, keys and text to the nodes that should get them.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    /// Widgets are asked first, topmost first, and keep the touch they take; the rest goes to listeners.
    void touch(int id, TouchPhase phase, Vec2 scenePoint);
    void cancelTouches();
    void key(Key key);
    void text(const std::string& text);
    void composition(const std::string& text);

    TextWidget* focus() const { return focus_; }
    /// Null takes the keyboard away.
    void setFocus(TextWidget* widget);

private:
    struct Finger {
        Touch touch;
        /// Null while the touch belongs to the listeners.
        Ref<Widget> holder;
    };

    void begin(int id, Vec2 scenePoint);
    void deliver(Finger finger);
    void offerToAncestors(Finger& finger);
    bool isFree(const Widget& widget) const;
    /// The nodes that take input now, topmost first.
    std::vector<Ref<Node>> audience() const;

    Director& director_;
    std::map<int, Finger> fingers_;
    Ref<TextWidget> focus_;
};

}  // namespace engine
