/*
 * Builds a message box from a panel, two labels and one or two buttons, and turns a press into one
 * call on the delegate. Each button carries a pointer to the delegate's method that it stands for,
 * and close makes the call. showPanel has to run before addButton, because it creates the menu
 * that the buttons go into.
 */
#include "framework/VQPopup.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {
const TextStyle kTitle{.size = 22, .color = kBlack, .outline = 1, .align = Align::Centre};
const TextStyle kMessage{.size = 18, .color = kBlack, .align = Align::Centre, .dimensions = {304, 0}};
const TextStyle kButtonText{.size = 20, .color = {0, 122, 255}, .align = Align::Centre};
}  // namespace

void VQPopup::show(const std::string& title, const std::string& message, const std::string& buttonText,
                   VQPopupDelegate* delegate, int tag) {
    showPanel(title, message, delegate, tag);
    addButton("images/popup_btn", buttonText, anchor::kBottom, &VQPopupDelegate::onVQPopupDone);
}

void VQPopup::show(const std::string& title, const std::string& message, const std::string& leftText,
                   const std::string& rightText, VQPopupDelegate* delegate, int tag) {
    showPanel(title, message, delegate, tag);
    addButton("images/popup_btn_left", leftText, anchor::kBottomLeft, &VQPopupDelegate::onVQPopupCancel);
    addButton("images/popup_btn_right", rightText, anchor::kBottomRight, &VQPopupDelegate::onVQPopupOk);
}

void VQPopup::showPanel(const std::string& title, const std::string& message, VQPopupDelegate* delegate,
                        int tag) {
    // Not owned, so it must live until the box is closed. With null, the box just closes.
    delegate_ = delegate;
    answerTag_ = tag;
    Sprite* panel = add(Sprite::create("images/popup_bg.png"), {.at = size().centre()});
    const float middle = panel->width() / 2;
    panel->add(Label::create(title, kTitle),
               {.at = Vec2{middle, panel->height() - 40}, .anchor = anchor::kTop});
    panel->add(Label::create(message, kMessage), {.at = Vec2{middle, 120}});
    menu_ = panel->add(make<Menu>());
}

void VQPopup::addButton(const std::string& picture, const std::string& text, Vec2 place, Answer answer) {
    // The place serves both as the point on the panel and as the button's anchor, so kBottomRight
    // lays the button's corner on the panel's corner.
    MenuItem* button = menu_->add(MenuItem::create(picture, [this, answer] { close(answer); }),
                                  {.at = menu_->parent()->size().pointAt(place), .anchor = place});
    button->add(Label::create(text, kButtonText), {.at = button->size().centre()});
}

void VQPopup::close(Answer answer) {
    VQUtils::playEffect(sound::kMenuClick);
    // Removal may drop the last other reference to the popup, and the delegate and tag are still
    // read after it.
    const Ref<VQPopup> keep = this;
    removeFromParent();
    if (delegate_) (delegate_->*answer)(answerTag_);
}
