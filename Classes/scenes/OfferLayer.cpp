/*
 * Lays a panel with three ways to free coins over the dimmed screen. The first button opens the
 * game's own offerwall as a layer on top, while the other two hand a request to the host. As long
 * as the wall is up this popup's buttons are off and the screen code is the wall's; its closing
 * report reverses both.
 */
#include "scenes/OfferLayer.h"

#include <fmt/core.h>

#include "engine/scene/Label.h"
#include "framework/AppManager.h"
#include "framework/Sounds.h"
#include "framework/VQEnvironment.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {
constexpr int kDimming = 220;
const TextStyle kRewardText{.font = "fonts/TmonMonsori.ttf", .size = 26, .valign = VAlign::Centre};
}  // namespace

OfferLayer::OfferLayer() : StoreOverlay(kDimming) {}

void OfferLayer::init() {
    Sprite* panel = add(Sprite::create("images/offer/offer_bg.png"), {.at = screen::centre()});
    menu_ = panel->add(make<Menu>());
    menu_->add(MenuItem::create("images/offer/offer_close_btn", [this] { btnCloseCallBack(); }),
               {.at = Vec2{330, 316}, .anchor = anchor::kBottomLeft});

    const auto addRow = [&](const std::string& picture, float y, std::function<void()> callback) {
        return menu_->add(MenuItem::create(picture, std::move(callback)),
                          {.at = Vec2{panel->width() / 2, y}, .anchor = anchor::kBottom});
    };
    using enum HostActivity::Offer;
    MenuItem* installs = addRow("images/vqoffer/offer_vqoffer_btn", 225, [this] { btnVQOfferCallBack(); });
    addRow("images/offer/offer_offer_btn", 130, [this] { btnOfferCallBack(PartnerOfferwall); });
    addRow("images/offer/offer_vedio_btn", 35, [this] { btnOfferCallBack(RewardedVideo); });

    addFitted(*installs, fmt::format("무료코인 {}코인 받기", MemberInfo::VQOfferwallPrice), kRewardText,
              {60, installs->height() / 2 - 2}, installs->width() - 12);
}

void OfferLayer::btnOfferCallBack(HostActivity::Offer type) {
    // The closure copies the type and holds nothing of this layer, so it does not depend on how
    // long the popup lives.
    handToHost([type] { VQEnvironment::getInstance()->JniShowOffer(type); });
}

void OfferLayer::btnVQOfferCallBack() {
    VQUtils::playEffect(sound::kMenuClick);
    // An earlier wall goes first: once the pointer is overwritten, nothing here could remove it.
    if (offerwall) offerwall->removeFromParent();
    offerwall = add(VQOfferwallLayer::create(), {.z = kTopmost});
    offerwall->delegate = this;
    buttonDisable();
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_OFFERWALL);
}

void OfferLayer::onVQOfferwallLayerClose() {
    // Cleared so that the next opening does not try to remove a wall that has closed.
    offerwall = nullptr;
    buttonEnable();
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_STORE_OFFER);
}

void OfferLayer::onClosed() {
    if (delegate) delegate->onOfferLayerClose();
}
