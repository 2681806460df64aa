/*
 * Lays out the profile form from the top down: the buttons and picture, two name boxes, the speed
 * bar and, in what room is left, the instructions. Most positions hang on a neighbour's edge, so
 * the order of the additions matters. A speed tap goes through speedBtnCallBack, which sets and
 * stores the speed and redraws the buttons. The prisoner's name is read from the preferences at
 * the start and written back only by savePrisonerName.
 */
#include "scenes/lobby/ProfilePanel.h"

#include <fmt/core.h>

#include "engine/io/Preferences.h"
#include "framework/AppManager.h"
#include "network/MemberInfo.h"
#include "scenes/lobby/Clicking.h"

using namespace engine;

namespace {

constexpr auto kPrisonerNameKey = "UDKeyPrisoner";
constexpr float kMargin = 10;
constexpr std::size_t kLongestName = 8;
constexpr Size kNameBox{152, 33};
const TextStyle kCaption{.size = 19, .color = kBlack, .outline = 1, .align = Align::Right};
const TextStyle kHowToPlay{.size = 18, .color = kBlack, .outline = 1};

// The current speed gets the plain picture and the others the one ending in _off: at speed 2,
// button 2 shows main_speed_2.png and button 3 main_speed_3_off.png.
std::string speedPicture(int speed) {
    return fmt::format("images/main/main_speed_{}{}.png", speed,
                       speed == MemberInfo::characterSpeed ? "" : "_off");
}

}  // namespace

ProfilePanel::ProfilePanel(float wallTop, const Buttons& buttons) : ColorLayer(kWhite) {
    const float middle = width() / 2;
    // The speed bar's background is added to the panel after the menu, so without the higher z it
    // would cover the speed buttons.
    menu_ = add(make<Menu>(), {.z = 1});
    menu_->add(MenuItem::create("back_button_btn", clicking(buttons.back)),
               {.at = Vec2{screen::left() + kMargin, height() - kMargin}, .anchor = anchor::kTopLeft});
    const Node* settings = menu_->add(
        MenuItem::create("profile_config_btn", clicking(buttons.settings)),
        {.at = Vec2{width() - screen::left() - kMargin, height() - kMargin}, .anchor = anchor::kTopRight});

    const Node* picture =
        add(Sprite::create("profile_img.png"),
            {.at = Vec2{middle, settings->y() - settings->height()}, .anchor = anchor::kTop});
    // The picture is anchored at its top, so this is its lower edge, from which the name boxes and
    // the store button are measured.
    const float formTop = picture->y() - picture->height();
    nickBox_ = addNameBox("이름 :", MemberInfo::nickName, formTop - 30);
    prisonerBox_ = addNameBox("죄수명 :", Preferences::instance().getString(kPrisonerNameKey), formTop - 70);

    menu_->add(MenuItem::create("store_btn", clicking(buttons.store)),
               {.at = Vec2{middle + 126, formTop - 68}});
    menu_->add(MenuItem::create("images/main/profile_next_btn", clicking(buttons.next)),
               {.at = Vec2{middle + 166, wallTop + 60}});
    // The instructions go between the lower name box and the top edge of the speed bar, which
    // addSpeedBar returns.
    addHowToPlay(prisonerBox_->y(), addSpeedBar());
}

void ProfilePanel::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    nickBox_->setEnabled(enabled);
    prisonerBox_->setEnabled(enabled);
}

EditBox* ProfilePanel::addNameBox(const std::string& caption, const std::string& name, float y) {
    const Node* label =
        add(Label::create(caption, kCaption), {.at = Vec2{width() / 2 - 148, y}, .anchor = anchor::kRight});
    auto* box = make<EditBox>(EditBox::Options{
        .size = kNameBox,
        .background = "images/main/profile_editbox.png",
        .style = {.size = 16, .color = kBlack},
        .placeholder = "입력",
        .placeholderStyle = {.size = 15, .color = {250, 250, 250, 240}},
        .maxLength = kLongestName,
        .onEditingEnded = [this] { removeSpaces(); },
    });
    box->setText(name);
    return add(box, {.at = label->position() + Vec2{82, 0}});
}

// Runs when editing ends in either box and goes over both: "a b" becomes "ab".
void ProfilePanel::removeSpaces() {
    for (EditBox* box : {nickBox_, prisonerBox_}) box->setText(VQUtils::replaceAll(box->text(), " ", ""));
}

void ProfilePanel::savePrisonerName() const {
    Preferences::instance().setString(kPrisonerNameKey, prisonerBox_->text());
    Preferences::instance().flush();
}

float ProfilePanel::addSpeedBar() {
    const Node* bar = add(Sprite::create("images/main/main_speed_bg.png"),
                          {.at = Vec2{width() / 2 - 223, 382}, .anchor = anchor::kBottomLeft});
    for (int speed = 1; MenuItem * &item : speedItems_) {
        const std::string picture = speedPicture(speed);
        // The bar is anchored at its bottom left, so the three buttons start 86, 151 and 216 to
        // the right of its left edge.
        item = menu_->add(
            MenuItem::create(picture, picture, clicking([this, speed] { speedBtnCallBack(speed); })),
            {.at = bar->position() + Vec2{21 + 65.f * speed, 9}, .anchor = anchor::kBottomLeft});
        ++speed;
    }
    return bar->y() + bar->height();
}

void ProfilePanel::speedBtnCallBack(int speed) {
    MemberInfo::setSpeed(speed);
    Preferences::instance().setInt(MemberInfo::kSpeedKey, speed);
    Preferences::instance().flush();
    // The pictures are chosen by MemberInfo::characterSpeed, so they are redrawn after the speed
    // is set.
    lightSpeed();
}

void ProfilePanel::lightSpeed() {
    for (int speed = 1; MenuItem * item : speedItems_) {
        item->normal().setPicture(speedPicture(speed++));
        item->pressed().setPicture(item->normal().picture());
    }
}

void ProfilePanel::addHowToPlay(float top, float bottom) {
    Label* text =
        add(Label::create("<게임방법>\n조이스틱을 사용하여\n함정을 피해 감옥을 탈출하시오.", kHowToPlay),
            {.at = Vec2{width() / 2 - 198, top - 50}, .anchor = anchor::kTopLeft});
    // The height left between the text and the speed bar. If it is negative, the text is made
    // smaller and moved up; room keeps its negative value, so the picture below is left out as
    // well.
    const float room = text->y() - text->height() - bottom;
    if (room < 0) {
        text->setFontSize(16);
        text->setPosition({text->x(), top - 18});
    }

    // Tall screens have room to show it as well as tell it.
    Sprite* picture = Sprite::create("profile_howto_img.png");
    const float spare = room - picture->height();
    // With just 40 to spare, the picture has 30 free below it and 10 above.
    if (spare >= 4 * kMargin) add(picture, {.at = Vec2{width() / 2, bottom + kMargin + room / 2}});
}
