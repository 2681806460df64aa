#include "framework/StoryText.h"

#include "engine/actions/Actions.h"
#include "framework/AppManager.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {
constexpr double kFirstLineSeconds = 3;
constexpr double kFirstFadeSeconds = 1;
/// A later line takes this long to come, to stay and to go.
constexpr double kBeatSeconds = 1.5;
}  // namespace

StoryText::StoryText(std::vector<std::string> lines) : ColorLayer(kBlack), lines_(std::move(lines)) {}

void StoryText::init() {
    label_ = add(Label::create(lines_.front(), {.size = 20, .align = Align::Centre}),
                 {.at = screen::centre() + Vec2{0, screen::banner()}});
    VQUtils::labelSystemDefinition(label_);

    // One sequence for the whole story, so that no line starts a frame late.
    const ActionRef laterLine =
        act::sequence(act::call([this] { textCallBack(); }), act::fadeIn(kBeatSeconds),
                      act::delay(kBeatSeconds), act::fadeOut(kBeatSeconds));
    label_->run(act::sequence(act::delay(kFirstLineSeconds), act::fadeOut(kFirstFadeSeconds),
                              act::repeat(static_cast<int>(lines_.size()) - 1, laterLine),
                              act::call([this] { onEnd(); })));
}

void StoryText::textCallBack() {
    label_->setText(lines_.at(lineIndex_++));
    if (lineIndex_ == lines_.size()) onLastLine();
}
