#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"

/// The lobby's second panel, where the player fills in two names and picks a speed.
class ProfilePanel final : public engine::ColorLayer {
public:
    /// What the buttons that lead elsewhere do.
    struct Buttons {
        std::function<void()> back, settings, store, next;
    };

    /// It fills the screen above the height `wallTop`.
    ProfilePanel(float wallTop, const Buttons& buttons);

    void setEnabled(bool enabled);

    /// As typed, which need not be the registered one.
    std::string nickname() const { return nickBox_->text(); }
    void setNickname(const std::string& nickname) { nickBox_->setText(nickname); }
    /// That name is kept on the device only.
    void savePrisonerName() const;

private:
    engine::EditBox* addNameBox(const std::string& caption, const std::string& name, float y);
    void removeSpaces();
    /// Returns its top edge.
    float addSpeedBar();
    void speedBtnCallBack(int speed);
    void lightSpeed();
    /// Fills the room between the two heights.
    void addHowToPlay(float top, float bottom);

    engine::Menu* menu_;
    engine::EditBox* nickBox_;
    engine::EditBox* prisonerBox_;
    std::array<engine::MenuItem*, 3> speedItems_;
};
