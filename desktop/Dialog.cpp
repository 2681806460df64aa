/*
 * Builds a dialog as a dimmed layer over the whole visible area, with a panel sized to its texts
 * and one or two buttons. The layout is worked out once, in the constructor. The buttons and the
 * back key all lead to close, which posts the answer to the Director's hostAnswers and then takes
 * the dialog out of the overlay.
 */
#include "desktop/Dialog.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Color kInk{0x22, 0x22, 0x3B}, kPaper{0xFF, 0xF8, 0xEC}, kDimming{0, 0, 0, 150};
constexpr auto kDisplayFont = "fonts/BM-HANNA.ttf";
constexpr float kWidth = 380;
constexpr float kTopPadding = 54;
constexpr float kTitleGap = 14;
constexpr float kButtonRow = 100;
constexpr float kButtonSpacing = 170;
constexpr float kLowestPanel = 190;
constexpr float kSmallestFont = 9;

/// A wrapped text, in smaller type if it would be higher than `room`.
Label* paragraph(const std::string& text, const char* font, float size, float room) {
    Label* label = Label::create(
        text,
        {.font = font, .size = size, .color = kInk, .align = Align::Centre, .dimensions = {kWidth - 48, 0}});
    while (label->height() > room && size > kSmallestFont) label->setFontSize(--size);
    // Shrinking stops at the smallest font, so a long text can still be too high. Its box is then
    // cut to the room and the rest clipped, which keeps it off the buttons.
    label->setSize({label->width(), std::min(label->height(), room)});
    label->setClipsChildren(true);
    return label;
}

}  // namespace

void Dialog::show(const Content& content, Answer answer) {
    // Typing and touches already under way are ended first, so that they do not carry on in the
    // game beneath the dialog.
    Director::instance().input().setFocus(nullptr);
    Director::instance().input().cancelTouches();
    Director::instance().overlay().add(make<Dialog>(content, std::move(answer)));
}

Dialog::Dialog(const Content& content, Answer answer) : answer_(std::move(answer)) {
    setSize(Director::instance().visibleSize());
    add(make<ColorLayer>(kDimming));
    listenToBackKey([this] { close(false); });

    Label* title = paragraph(content.title, kDisplayFont, 26, height() / 8);
    Label* message = paragraph(content.message, kSystemFont, 19, height() / 2);
    // Without a title the message moves up into its place.
    const float titleRow = content.title.empty() ? 0 : title->height() + kTitleGap;
    // A title 30 high and a message 46 high give 54 + 44 + 46 + 100 = 244. A message 23 high
    // without a title gives 177, which is raised to 190.
    const Size panelSize{kWidth,
                         std::max(kLowestPanel, kTopPadding + titleRow + message->height() + kButtonRow)};

    Node* panel = add(make<NineSlice>("images/host/dialog_bg.png", panelSize), {.at = size().centre()});
    const Vec2 top{kWidth / 2, panelSize.height - kTopPadding};
    panel->add(title, {.at = top, .anchor = anchor::kTop});
    panel->add(message, {.at = top - Vec2{0, titleRow}, .anchor = anchor::kTop});

    Node* menu = panel->add(make<Menu>());
    // Two buttons stand 85 to either side of the middle, at 275 for confirm and 105 for cancel; a
    // single one stays at 190.
    const float spread = content.cancel.empty() ? 0 : kButtonSpacing / 2;
    addButton(*menu, content.confirm, true, top.x + spread);
    if (!content.cancel.empty()) addButton(*menu, content.cancel, false, top.x - spread);
}

void Dialog::addButton(Node& menu, const std::string& text, bool confirms, float x) {
    const char* picture = confirms ? "images/host/dialog_confirm" : "images/host/dialog_cancel";
    MenuItem* button =
        menu.add(MenuItem::create(picture, [this, confirms] { close(confirms); }), {.at = Vec2{x, 48}});
    Label* label = Label::create(text, {.font = kDisplayFont, .size = 24, .color = kPaper});
    // Only shrinks the text, to leave 10 free on each side: a label 260 wide on a button 150 wide
    // is scaled by 130 / 260 = 0.5.
    button->add(label, {.at = button->size().centre() + Vec2{0, 2},
                        .scale = std::min(1.f, (button->width() - 20) / label->width())});
}

void Dialog::close(bool confirmed) {
    // The job takes its own copy of the answer, since the dialog may be gone when it runs. Removal
    // comes last for the same reason: no member may be used after it.
    if (answer_)
        Director::instance().hostAnswers().post([answer = answer_, confirmed] { answer(confirmed); });
    removeFromParent();
}

}  // namespace desktop
