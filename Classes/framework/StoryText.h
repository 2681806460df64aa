#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

/// A black screen on which the lines of a story fade in and out, one after another.
class StoryText final : public engine::ColorLayer {
public:
    explicit StoryText(std::vector<std::string> lines);

    /// Tells no more, and calls neither listener.
    void interrupt() { label_->stopAllActions(); }

    /// Called as the last line begins to show.
    std::function<void()> onLastLine = [] {};
    /// Called when the last line has faded.
    std::function<void()> onEnd = [] {};

private:
    void init() override;
    void textCallBack();

    std::vector<std::string> lines_;
    std::size_t lineIndex_ = 1;
    engine::Label* label_ = nullptr;
};
