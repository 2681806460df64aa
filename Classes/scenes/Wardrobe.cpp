/*
 * Shows the costumes as buttons, most of them on a scrolling rack and the armour in a case below.
 * Every button and its figure sit in places_ under the costume's number, which is how ownership,
 * the worn marker and taps find each other. Building comes first, since refresh and charSelect use
 * the rack, the places and both markers.
 */
#include "scenes/Wardrobe.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kArmour = MemberInfo::kArmour;
constexpr Size kRackSize{430, 242};
/// From the bottom row up, and in each row from right to left.
constexpr int kRack[][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {9, 10, 11, 12}};
constexpr float kGap = 16;
constexpr float kSideMargin = 21;
constexpr int kMarkerZ = 10;
constexpr float kScrollSeconds = 0.2f;
constexpr double kGleamSeconds = 0.15;

}  // namespace

std::string Wardrobe::pictureOf(int costume) {
    return fmt::format("ranking_char_{}.png", costume);
}

void Wardrobe::init() {
    addRack();
    addArmourCase();
    refresh();
    charSelect(MemberInfo::curChar);
    scrollTo(MemberInfo::curChar);
}

void Wardrobe::addRack() {
    Sprite* cabinet = add(Sprite::create("store_collection_bg1.png"), {.at = Vec2{0, 38}});
    rack_ = cabinet->add(make<ScrollView>(kRackSize), {.at = Vec2{15, 23}});
    rack_->setScrollBar(4, 2, kWhite.withAlpha(200));
    Node& shelves = rack_->content();
    wornMarker_ = shelves.add(Sprite::create("store_char_select_img1.png"), {.z = kMarkerZ});

    float bottom = kGap;
    for (const auto& row : kRack) {
        // The row is filled leftwards from 430 - 21 = 409. A button 80 wide would be centred at
        // 369, and the next one's right edge would be at 313.
        float right = kRackSize.width - kSideMargin;
        for (const int costume : row) {
            auto& [button, figure] = places_[costume];
            button = makeButton(costume, "images/store/ranking_char_shadow.png");
            shelves.add(button, {.at = Vec2{right - button->width() / 2, bottom + button->height() / 2}});
            figure = shelves.add(Sprite::create(pictureOf(costume)), {.at = button->position()});
            right -= button->width() + kGap;
        }
        // The first button's height stands for the whole row.
        bottom += places_[row[0]].button->height() + kGap;
    }
    rack_->setContentHeight(bottom);
}

void Wardrobe::addArmourCase() {
    auto& [button, figure] = places_[kArmour];
    button = add(makeButton(kArmour, "images/store/store_collection_bg2.png"), {.at = Vec2{0, -222}});
    const Vec2 middle = button->size().centre();
    button->add(Sprite::create("store_collection_bg2_effect.png"), {.at = middle});
    figure = button->add(Sprite::create("store_ironman_img_0.png"), {.at = middle});
    figure->run(
        act::forever(act::animate({"store_ironman_img_0.png", "store_ironman_img_1.png"}, kGleamSeconds)));
    armourMarker_ = button->add(Sprite::create("store_char_select_img2.png"), {.at = middle, .z = kMarkerZ});
}

Button* Wardrobe::makeButton(int costume, const std::string& picture) {
    return Button::create(picture, picture, [this, costume](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Ended) onChosen_(costume);
    });
}

void Wardrobe::refresh() {
    // The count runs along with places_, so a place's position must stay equal to its costume's
    // number.
    for (int costume = 0; const auto& [button, figure] : places_) {
        const bool owned = MemberInfo::owns(costume++);
        figure->setVisible(owned);
        // The rack's own switch serves as the state of the whole wardrobe, so a refresh while the
        // buttons rest does not wake them.
        button->setEnabled(owned && rack_->isEnabled());
    }
}

void Wardrobe::setEnabled(bool enabled) {
    // The switch has to change before refresh, which reads it.
    rack_->setEnabled(enabled);
    refresh();
}

void Wardrobe::charSelect(int costume) {
    armourMarker_->setVisible(costume == kArmour);
    wornMarker_->setVisible(costume != kArmour);
    wornMarker_->setPosition(places_.at(costume).button->position());
}

void Wardrobe::scrollTo(int costume) {
    // The percentage runs from the top of the rack: costume 2 is in the bottom row and gives 100,
    // 5 in the middle gives 50, and 9 at the top gives 0.
    rack_->scrollToPercent(costume <= 3 ? 100 : costume <= 7 ? 50 : 0, kScrollSeconds);
}
