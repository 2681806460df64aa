#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A node that takes touches for itself, one finger at a time, before any listener hears of them.
/// On its own it is a shield: it swallows every touch on its rectangle.
class Widget : public Node {
public:
    bool isEnabled() const { return enabled_; }
    /// A disabled widget lets touches through; one that it is holding is cancelled when it next moves.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    friend class Input;

    virtual bool wantsTouchAt(Vec2 scenePoint) const { return contains(scenePoint); }
    /// Hears a touch that it took, from beginning to end.
    virtual void onTouch(const Touch& /*touch*/) {}
    /// Asked as a touch held by a descendant moves; on a yes the descendant's is cancelled and it begins
    /// here.
    virtual bool stealsTouch(const Touch& /*touch*/) const { return false; }
    /// Asked as a touch begins on a descendant; on a yes it begins here instead, and the descendant never
    /// hears of it.
    virtual bool claimsNewTouch() const { return false; }

private:
    bool enabled_ = true;
};

/// A widget that takes the keyboard while it has the focus.
class TextWidget : public Widget {
protected:
    friend class Input;

    virtual void onText(const std::string& text) = 0;
    /// The syllable being put together, which the next composition or text replaces.
    virtual void onComposition(const std::string& text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;
};

}  // namespace engine
