/*
 * Builds two skies that cross-fade for ever, and over them the pulsing title and a menu. The
 * clouds belong to the dusk sky and the moon to the night sky, so they come and go with it. After
 * construction everything moves by endless actions, and the buttons only pass a tap on to onPlay
 * or VQEnvironment.
 */
#include "scenes/lobby/TitlePanel.h"

#include "engine/actions/Actions.h"
#include "framework/Backdrop.h"
#include "framework/VQEnvironment.h"
#include "scenes/lobby/Clicking.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr double kSkyHoldSeconds = 2;
constexpr double kSkyFadeSeconds = 0.5;

struct Cloud {
    const char* picture;
    /// Between it and the top of the screen.
    float gap;
    // The first crossing has its own duration; all later ones take crossingSeconds.
    double firstCrossingSeconds;
    double crossingSeconds;
    float dip;
    double dipSeconds;
};

constexpr Cloud kClouds[] = {
    {"main_cloud1.png", 10, 10, 10, 8, 1.2},
    {"main_cloud2.png", 30, 6.5, 7.5, 16, 0.8},
};

// Anchored at its top right and placed at x = 0, the cloud starts just outside the sky's left
// edge. Moving by the sky's width plus its own takes it just past the right edge.
void addCloud(Node& sky, const Cloud& cloud, float screenTop) {
    Sprite* sprite = sky.add(Sprite::create(cloud.picture),
                             {.at = Vec2{0, screenTop - cloud.gap}, .anchor = anchor::kTopRight});
    const Vec2 across{sky.width() + sprite->width(), 0};
    // The move that takes no time puts the cloud back at the left, out of sight, before each new
    // crossing.
    sprite->run(sequence(moveBy(cloud.firstCrossingSeconds, across),
                         forever(moveBy(0, across * -1), moveBy(cloud.crossingSeconds, across))));
    // This runs alongside the crossing. Both use relative moves, so neither needs to know where
    // the other has brought the cloud.
    sprite->run(forever(moveBy(cloud.dipSeconds, {0, -cloud.dip}), moveBy(cloud.dipSeconds, {0, cloud.dip})));
}

}  // namespace

TitlePanel::TitlePanel(float wallTop, std::function<void()> onPlay) {
    addSkies(wallTop);

    const Vec2 middle{width() / 2, (wallTop + height()) / 2};
    add(Sprite::create("main_title_img.png"), {.at = middle + Vec2{-16, 110}})
        ->run(forever(scaleTo(0.7, 1.05f), scaleTo(0.7, 0.95f)));

    VQEnvironment* environment = VQEnvironment::getInstance();
    menu_ = add(make<Menu>());
    // Sharing is wired up, but not offered to players.
    menu_->add(MenuItem::create("kakaolink_btn_medium.png", "kakaolink_btn_medium_ov.png",
                                clicking([=] { environment->showKaKao(); })),
               {.at = Vec2{width() - 10, wallTop + 10}, .anchor = anchor::kBottomRight, .visible = false});
    menu_->add(MenuItem::create("main_play", clicking(std::move(onPlay))), {.at = middle + Vec2{24, -90}});
    menu_->add(
        MenuItem::create("images/main/main_notice_btn", clicking([=] { environment->JniShowNoticeWeb(); })),
        {.at = Vec2{10, height() - 10}, .anchor = anchor::kTopLeft, .scale = 0.75f});
}

void TitlePanel::addSkies(float wallTop) {
    const auto addSky = [&](const std::string& picture, int opacity) {
        Sprite* sky = add(Sprite::create(picture + ".png"),
                          {.at = Vec2{width() / 2, wallTop}, .anchor = anchor::kBottom, .opacity = opacity});
        // Makes the clouds and the moon fade with the sky that holds them.
        sky->setCascadesOpacity(true);
        continueUpward(*sky, picture + "_above.png", height());
        // The skies start at 255 and 0 and share the same timing, so one fades out while the other
        // fades in. A full round takes 2 + 0.5 + 2 + 0.5 = 5 seconds.
        sky->run(forever(delay(kSkyHoldSeconds), fadeTo(kSkyFadeSeconds, 255 - opacity),
                         delay(kSkyHoldSeconds), fadeTo(kSkyFadeSeconds, opacity)));
        return sky;
    };
    Sprite* dusk = addSky("main_top_bg1", 255);
    Sprite* night = addSky("main_top_bg2", 0);

    // The skies are larger than most screens, whose top right corner is here in their space.
    const Vec2 corner = size().pointAt(anchor::kTopRight) - night->boundingBox().origin;
    // Both skies stand on wallTop with their lower edge, so the height measured in the night sky
    // holds for the dusk sky too.
    for (const Cloud& cloud : kClouds) addCloud(*dusk, cloud, corner.y);
    night->add(Sprite::create("main_moon.png"), {.at = corner - Vec2{18, 10}, .anchor = anchor::kTopRight})
        ->run(forever(easeIn(moveBy(0.8, {0, -20}), 2), easeOut(moveBy(0.8, {0, 20}), 2)));
}
