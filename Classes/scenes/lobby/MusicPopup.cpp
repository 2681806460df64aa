/*
 * Builds a dimmed layer with a panel, a close button and two pictures for music on and off, with a
 * marker over the current choice. A tap on an option reaches configAction, which slides the
 * marker, tells VQEnvironment and stores the choice in the preferences. Closing is left to the
 * callback the owner passed in.
 */
#include "scenes/lobby/MusicPopup.h"

#include "engine/actions/Actions.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Label.h"
#include "framework/VQEnvironment.h"
#include "scenes/lobby/Clicking.h"

using namespace engine;

namespace {
constexpr double kSlideSeconds = 0.3;
const TextStyle kHeading{.font = "fonts/BM-HANNA.ttf", .size = 19, .color = kBlack};
}  // namespace

MusicPopup::MusicPopup(std::function<void()> onClose) : ColorLayer({0, 0, 0, 190}) {
    Node* panel = add(Sprite::create("profile_config_bg.png"), {.at = size().centre()});
    const Vec2 top = panel->size().pointAt(anchor::kTop);
    panel->add(Sprite::create("profile_config_title.png"), {.at = top - Vec2{0, 44}});
    const Node* heading = panel->add(Label::create("<배경음>", kHeading), {.at = top - Vec2{0, 94}});

    menu_ = panel->add(make<Menu>());
    menu_->add(MenuItem::create("profile_config_close_btn", std::move(onClose)),
               {.at = Vec2{panel->width() - 12, top.y - 26}, .anchor = anchor::kTopRight});
    const auto addOption = [&](const char* picture, bool musicOn) {
        MenuItem* option =
            MenuItem::create(picture, picture, clicking([this, musicOn] { configAction(musicOn); }));
        // Each option is shifted by half its width, so the two meet under the middle of the
        // heading, on to the left and off to the right.
        const Vec2 offset{option->width() * (musicOn ? -0.5f : 0.5f), 4 - option->height()};
        return menu_->add(option, {.at = heading->position() + offset});
    };
    on_ = addOption("profile_config_bgm_bg1.png", true);
    off_ = addOption("profile_config_bgm_bg2.png", false);
    // placeOf reads the positions of on_ and off_, so the marker comes after both.
    marker_ = panel->add(Sprite::create("profile_config_bgm_select.png"),
                         {.at = placeOf(VQEnvironment::getInstance()->getIsBGM())});
}

// A tap on the option already chosen ends at the same test, since the marker then stands on
// musicOn's place and not on the opposite one.
void MusicPopup::configAction(bool musicOn) {
    // The marker only sets off from the other option, never from half way.
    if (marker_->position() != placeOf(!musicOn)) return;
    marker_->run(act::moveTo(kSlideSeconds, placeOf(musicOn)));
    VQEnvironment::getInstance()->setIsBGM(musicOn);
    Preferences::instance().setBool(VQEnvironment::kMusicKey, musicOn);
    Preferences::instance().flush();
}
