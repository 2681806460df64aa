/*
 * Shows a line of text or a picture in a strip above the banner and waits for one tap. Both kinds
 * of content go through present(), which fades them in and starts a timer on the mark. When the
 * timer fires, the listener moves into onTap_ and the mark blinks; a tap takes the listener out
 * again and runs it. hideTalk() empties the box and gives the joystick back, so every open() needs
 * one.
 */
#include "stages/TalkBox.h"

#include "engine/actions/Actions.h"
#include "framework/AppManager.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"

using namespace engine;

namespace {
constexpr auto kPicture = "images/game_talk_bg.png";
constexpr float kFontSize = 19;
/// From the screen's left edge, and from its bottom right corner above the banner.
constexpr float kTextIndent = 40;
constexpr Vec2 kNextMarkInset{39, 35};
constexpr double kReadingSeconds = 2;
}  // namespace

void TalkBox::init() {
    box_ = add(MenuItem::create(kPicture, kPicture, [this] { talkBtnCallBack(); }), {.visible = false});
    box_->setPosition({screen::width() / 2, screen::banner() + box_->height() / 2});
    content_ = box_->add(make<Node>());
    // Children are placed in the box's own coordinates, and the box may be wider than the screen.
    // With a box of 600 on a screen of 480, the visible part runs from 60 to 540.
    const float rightEdge = (box_->width() + screen::width()) / 2;
    nextMark_ = box_->add(Sprite::create("images/game_talk_next.png"),
                          {.at = Vec2{rightEdge - kNextMarkInset.x, kNextMarkInset.y}, .visible = false});
}

ActionRef TalkBox::entrance() {
    return act::sequence(act::delay(0.5), act::fadeIn(1));
}

void TalkBox::open() {
    joystick_.handleLastTouch();
    joystick_.setTouchEnable(false);
    box_->setVisible(true);
}

void TalkBox::talkStart(const std::string& line, Listener onTap) {
    open();
    VQUtils::playEffect(sound::kShowTalk);
    showTalk(line, std::move(onTap));
}

void TalkBox::showTalk(const std::string& line, Listener onTap) {
    const float leftEdge = (box_->width() - screen::width()) / 2;
    present(Label::create(line, {.size = kFontSize}), {leftEdge + kTextIndent, box_->height() / 2},
            anchor::kLeft, std::move(onTap));
}

void TalkBox::showPicture(const std::string& picture, Listener onTap) {
    present(Sprite::create(picture), box_->size().centre(), anchor::kCentre, std::move(onTap));
}

void TalkBox::present(Node* content, Vec2 at, Vec2 anchor, Listener onTap) {
    // Earlier content stays in place; it is hideTalk() that clears it.
    content_->add(content, {.at = at, .anchor = anchor, .opacity = 0})->run(entrance());
    // The entrance takes 1.5 seconds, so the content is fully visible for half a second before a
    // tap counts. Until then onTap_ is not set and a tap finds nothing to run.
    nextMark_->after(kReadingSeconds, [this, onTap = std::move(onTap)] {
        onTap_ = onTap;
        nextOn();
    });
}

void TalkBox::nextOn() {
    nextMark_->setVisible(true);
    nextMark_->run(act::forever(act::fadeIn(0.6), act::fadeOut(0.6)));
}

void TalkBox::talkBtnCallBack() {
    // Emptied before the call, so a second tap cannot run the listener again, and the local copy
    // stays alive even if the listener hides or refills the box.
    if (const Listener onTap = std::exchange(onTap_, nullptr)) onTap();
}

void TalkBox::hideTalk() {
    content_->removeAllChildren();
    nextMark_->stopAllActions();
    nextMark_->setVisible(false);
    box_->setVisible(false);
    joystick_.setTouchEnable(true);
}
