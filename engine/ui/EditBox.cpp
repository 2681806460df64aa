/*
 * Edits a line of text kept as code points in characters_, with the unfinished syllable apart in
 * composition_. Handlers change that state and then call refresh(), which derives label,
 * placeholder and caret from it and from the focus. User edits go through changed(), which also
 * tells onChanged.
 */
#include "engine/ui/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {
constexpr float kPadding = 8;
constexpr float kCaretWidth = 1.5f;
}  // namespace

EditBox::EditBox(Options options) : options_(std::move(options)) {
    setAnchor(anchor::kCentre);
    setSize(options_.size);
    setClipsChildren(true);
    // Equal z draws in order of adding, so the background has to be added first.
    add(make<NineSlice>(options_.background, size()), {.at = size().centre()});
    const Placement atStart{.at = Vec2{kPadding, height() / 2}, .anchor = anchor::kLeft};
    label_ = add(Label::create("", options_.style), atStart);
    placeholder_ = add(Label::create(options_.placeholder, options_.placeholderStyle), atStart);
    caret_ = add(make<ColorLayer>(options_.style.color, Size{kCaretWidth, options_.style.size}));
    refresh();
}

std::string EditBox::text() const {
    return utf8::encode(characters_);
}

void EditBox::setText(const std::string& text) {
    // Cutting after decoding makes the limit count code points and splits no multi-byte character.
    characters_ = utf8::decode(text).substr(0, options_.maxLength);
    composition_.clear();
    refresh();
}

void EditBox::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !contains(touch.location)) return;
    Director::instance().input().setFocus(this);
    // Has to follow setFocus(), since the caret and placeholder depend on isEditing().
    refresh();
}

void EditBox::onText(const std::string& text) {
    for (const char32_t character : utf8::decode(text)) {
        const bool control = character < U' ' || character == U'\x7F';
        // What exceeds the limit is dropped: with 4 of 5 characters held, "abc" adds only the "a".
        if (!control && characters_.size() < options_.maxLength) characters_ += character;
    }
    composition_.clear();
    changed();
}

void EditBox::onComposition(const std::string& text) {
    composition_ = characters_.size() < options_.maxLength ? text : "";
    refresh();
}

void EditBox::onKey(Key key) {
    if (key != Key::Backspace) return Director::instance().input().setFocus(nullptr);
    // While a syllable is being composed, the input method takes it apart itself.
    if (!composition_.empty() || characters_.empty()) return;
    characters_.pop_back();
    changed();
}

void EditBox::onFocusLost() {
    // A syllable still being composed is kept as text. It is passed as a copy because onText()
    // clears composition_.
    if (!composition_.empty()) onText(std::string(composition_));
    refresh();
    if (options_.onEditingEnded) options_.onEditingEnded();
}

void EditBox::onExit() {
    if (isEditing()) Director::instance().input().setFocus(nullptr);
}

bool EditBox::isEditing() const {
    return Director::instance().input().focus() == this;
}

void EditBox::changed() {
    refresh();
    if (options_.onChanged) options_.onChanged(text());
}

void EditBox::refresh() {
    label_->setText(text() + composition_);
    placeholder_->setVisible(label_->text().empty() && !isEditing());
    caret_->setPosition({kPadding + label_->boundingBox().size.width, (height() - caret_->height()) / 2});
    // The old blink may have left the caret hidden. Starting afresh keeps it lit for the first
    // half second after each change.
    caret_->stopAllActions();
    caret_->setVisible(isEditing());
    if (isEditing()) caret_->run(act::forever(act::show(), act::delay(0.5), act::hide(), act::delay(0.5)));
}

}  // namespace engine
