#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Widget.h"

namespace engine {

/// A single line of editable text, anchored at its centre. A tap starts editing; Enter, the back key or
/// a touch elsewhere ends it.
class EditBox : public TextWidget {
public:
    struct Options {
        Size size;
        std::string background;
        TextStyle style;
        std::string placeholder;
        TextStyle placeholderStyle;
        /// In characters.
        std::size_t maxLength;
        std::function<void(const std::string&)> onChanged;
        std::function<void()> onEditingEnded;
    };

    explicit EditBox(Options options);

    std::string text() const;
    /// Tells no listener.
    void setText(const std::string& text);

protected:
    void onTouch(const Touch& touch) override;
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onKey(Key key) override;
    void onFocusLost() override;
    void onExit() override;

private:
    bool isEditing() const;
    void changed();
    void refresh();

    Options options_;
    std::u32string characters_;
    std::string composition_;
    Label* label_;
    Label* placeholder_;
    Node* caret_;
};

}  // namespace engine
