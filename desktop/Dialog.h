#pragma once

#include <string>

#include "engine/scene/Widget.h"

namespace desktop {

/// A modal dialog of the host, above the game and any older dialog. The back key cancels it.
class Dialog final : public engine::Widget {
public:
    struct Content {
        std::string title;
        std::string message;
        std::string confirm = "확인";
        /// Empty for a dialog with one button.
        std::string cancel;
    };
    /// Called once, at the start of the frame after the choice.
    using Answer = std::function<void(bool confirmed)>;

    static void show(const Content& content, Answer answer = {});
    Dialog(const Content& content, Answer answer);

private:
    void addButton(engine::Node& menu, const std::string& text, bool confirms, float x);
    void close(bool confirmed);

    Answer answer_;
};

}  // namespace desktop
