/*
 * Builds the coin shop: a backdrop extended up and down, a title, a close button and a column of
 * pack buttons. A tap hands the pack's index to the host through handToHost(), and closing is
 * reported to the delegate.
 */
#include "scenes/InAppLayer.h"

#include <fmt/core.h>

#include "framework/AppManager.h"
#include "framework/Backdrop.h"
#include "framework/VQEnvironment.h"

using namespace engine;

namespace {

constexpr int kDimming = 190;
constexpr int kPacks = 5;

/// Short screens need the packs closer together to keep them clear of the banner.
float gapBetweenPacks() {
    // A frame 1.6 times as high as it is wide gets a gap of 5, one of 1.78 a gap of 10.
    const AppManager& metrics = *AppManager::getInstance();
    return metrics.frameHeight / metrics.frameWidth <= 1.67f ? 5 : 10;
}

}  // namespace

InAppLayer::InAppLayer() : StoreOverlay(kDimming) {}

void InAppLayer::init() {
    Sprite* vault = add(Sprite::create("shop_coin_bg.png"), {.at = screen::centre()});
    continueUpward(*vault, "shop_coin_bg_above.png", height());
    continueDownward(*vault, "shop_coin_bg_below.png", 0);
    Sprite* title = add(Sprite::create("shop_coin_shop_img.png"));
    title->setPosition({width() / 2, height() - title->height() / 2 - 14});

    menu_ = add(make<Menu>());
    menu_->add(MenuItem::create("notice_image_dialog_close_btn", [this] { btnCloseCallBack(); }),
               {.at = Vec2{width() - 10, height() - 10}, .anchor = anchor::kTopRight});

    Vec2 place = title->position();
    for (int pack = 0; pack < kPacks; ++pack) {
        // The pictures count from 1 and the callbacks from 0: "shop_1_btn" sells pack 0. The
        // lambda copies pack, so each button keeps its own index.
        auto* item =
            MenuItem::create(fmt::format("shop_{}_btn", pack + 1), [=, this] { btnInAppCallBack(pack); });
        // Each button goes down by its own height plus a gap: 20 after the title, then the gap
        // between packs.
        place.y -= item->height() + (pack == 0 ? 20 : gapBetweenPacks());
        menu_->add(item, {.at = place});
    }
}

void InAppLayer::btnInAppCallBack(int pack) {
    handToHost([pack] { VQEnvironment::getInstance()->JniShowInApp(pack); });
}

void InAppLayer::onClosed() {
    // The delegate is optional.
    if (delegate) delegate->onInAppLayerClose();
}
