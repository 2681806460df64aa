#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// Hears which button closed a VQPopup.
class VQPopupDelegate {
public:
    /// The right one of two.
    virtual void onVQPopupOk(int /*tag*/) {}
    /// The left one of two.
    virtual void onVQPopupCancel(int /*tag*/) {}
    /// The only one.
    virtual void onVQPopupDone(int /*tag*/) {}

protected:
    ~VQPopupDelegate() = default;
};

/// The game's own message box over a dimmed screen. A button removes it, then tells the delegate.
class VQPopup final : public engine::ColorLayer {
public:
    VQPopup() : ColorLayer({0, 0, 0, 190}) {}
    static VQPopup* create() { return engine::make<VQPopup>(); }

    void show(const std::string& title, const std::string& message, const std::string& buttonText,
              VQPopupDelegate* delegate, int tag);
    void show(const std::string& title, const std::string& message, const std::string& leftText,
              const std::string& rightText, VQPopupDelegate* delegate, int tag);
    /// The box itself, once it is shown, for adding more to it.
    engine::Node& panel() { return *menu_->parent(); }

private:
    using Answer = void (VQPopupDelegate::*)(int);

    void showPanel(const std::string& title, const std::string& message, VQPopupDelegate* delegate, int tag);
    /// `place` is a point on the panel's bottom edge, as an anchor.
    void addButton(const std::string& picture, const std::string& text, engine::Vec2 place, Answer answer);
    void close(Answer answer);

    engine::Node* menu_ = nullptr;
    VQPopupDelegate* delegate_ = nullptr;
    int answerTag_ = 0;
};
