#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "network/MemberInfo.h"

/// The store's costumes, placed about its origin: twelve on a rack that scrolls, and the armour in its own
/// case.
class Wardrobe final : public engine::Node {
public:
    /// `onChosen` hears which of the owned costumes was tapped.
    explicit Wardrobe(std::function<void(int costume)> onChosen) : onChosen_(std::move(onChosen)) {}

    /// The figure of a costume on the rack, which the ranking shows too.
    static std::string pictureOf(int costume);

    /// Shows the costumes that the member owns, and silhouettes for the rest, which never take a touch.
    void refresh();
    void setEnabled(bool enabled);
    /// Marks the costume as the one worn.
    void charSelect(int costume);
    /// Brings a costume's row into sight; the top row for any number that is not on the rack.
    void scrollTo(int costume);

    const engine::Node& armourCase() const { return *places_[MemberInfo::kArmour].button; }

private:
    /// The button shows the silhouette, which the figure covers.
    struct Place {
        engine::Button* button;
        engine::Sprite* figure;
    };

    void init() override;
    void addRack();
    void addArmourCase();
    engine::Button* makeButton(int costume, const std::string& picture);

    std::function<void(int)> onChosen_;
    std::array<Place, MemberInfo::kLastCostume + 1> places_{};
    engine::ScrollView* rack_ = nullptr;
    engine::Sprite* wornMarker_ = nullptr;
    engine::Sprite* armourMarker_ = nullptr;
};
