#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "game/Joystick.h"

/// The dark strip along the bottom of a stage in which somebody speaks or a find is shown. The joystick is
/// out of the player's hand for as long as it is open.
class TalkBox final : public engine::Menu {
public:
    /// In front of everything in the stage.
    static constexpr int kZ = 1001;
    /// Hears the one tap that the box accepts once its mark blinks. The box stays open until hideTalk().
    using Listener = std::function<void()>;

    explicit TalkBox(Joystick& joystick) : joystick_(joystick) {}

    /// Opens the box, empty and deaf to taps.
    void open();
    /// Opens it, with a chime, on a line.
    void talkStart(const std::string& line, Listener onTap);
    // These two fill a box that is open.
    void showTalk(const std::string& line, Listener onTap);
    void showPicture(const std::string& picture, Listener onTap);
    void hideTalk();

    engine::Vec2 centre() const { return box_->position(); }

    /// How anything comes into the box: after a beat, and softly. The node starts out transparent.
    static engine::ActionRef entrance();

private:
    void init() override;
    void present(engine::Node* content, engine::Vec2 at, engine::Vec2 anchor, Listener onTap);
    void nextOn();
    void talkBtnCallBack();

    Joystick& joystick_;
    engine::MenuItem* box_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::Sprite* nextMark_ = nullptr;
    Listener onTap_;
};
