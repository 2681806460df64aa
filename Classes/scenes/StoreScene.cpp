/*
 * Builds the store from a top bar and a counter, and runs two exchanges with the server: wearing a
 * costume and drawing one. Each rests the buttons while it waits, and the replies are shown from
 * MemberInfo, which holds the balance and the costumes. The card and the overlays follow one
 * pattern: the scene steps behind before they appear and comes to the front when they close. Both
 * steps change the bridge's screen code and the buttons together, so the two stay in accord.
 */
#include "scenes/StoreScene.h"

#include <fmt/core.h>

#include "framework/AppManager.h"
#include "framework/Backdrop.h"
#include "framework/Sounds.h"
#include "framework/Spinner.h"
#include "framework/VQUtils.h"
#include "scenes/CostumeDraw.h"
#include "scenes/Wardrobe.h"

using namespace engine;

namespace {

constexpr int kDrawPrice = 100;
constexpr int kDrawAlert = 0;
/// What the top bar and the banner leave is centred this far above the screen's middle.
constexpr Vec2 kCounterOffset{0, 22};
constexpr Color kCardDimming{0, 0, 0, 190};
constexpr int kCardZ = 1000;
const TextStyle kCoinText{.size = 24, .color = kBlack, .align = Align::Right, .valign = VAlign::Centre};

}  // namespace

Scene* StoreScene::createScene() {
    return Scene::with(make<StoreScene>(), TAG_STORE_SCENE);
}

void StoreScene::init() {
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_STORE);
    spinner_ = Spinner::addTo(*this);
    Sprite* backdrop = add(Sprite::create("images/store/store_bg.png"),
                           {.at = Vec2{width() / 2, 0}, .anchor = anchor::kBottom});
    continueUpward(*backdrop, "images/store/store_wall.png", height());
    addTopBar();
    addCounter();
}

void StoreScene::onEnter() {
    VQEnvironment::getInstance()->JniOfferWallPointCheck();
}

void StoreScene::addTopBar() {
    add(Sprite::create("store_coin_back_bg.png"),
        {.at = Vec2{width() / 2, height()}, .anchor = anchor::kTop});
    Sprite* coinBox = add(Sprite::create("store_coin_bg.png"));
    coinLabel_ =
        coinBox->add(Label::create("", kCoinText),
                     {.at = Vec2{coinBox->width() - 8, coinBox->height() / 2}, .anchor = anchor::kRight});
    VQUtils::labelSystemDefinition(coinLabel_);
    // The label starts empty and does not follow MemberInfo by itself, so this is called here and
    // again after a successful draw.
    updateCoin();

    // Keeps the right edge of what has been placed so far. With x at 0, a gap of 10 and a node 60
    // wide, the node is centred at 40 and x moves on to 70. The order of the calls below is
    // therefore the order on screen, and the coin box, added earlier without a place, gets its
    // place here.
    float x = screen::left();
    const auto lineUp = [&](Node* node, float gap) {
        node->setPosition({x + gap + node->width() / 2, height() - 10 - node->height() / 2});
        x += gap + node->width();
    };
    topMenu_ = add(make<Menu>());
    lineUp(topMenu_->add(MenuItem::create("back_button_btn", [this] { backCallBack(); })), 10);
    lineUp(coinBox, 8);
    lineUp(topMenu_->add(MenuItem::create("store_coin_free_charge", [this] { freeChargeCallBack(); })), 12);
    lineUp(topMenu_->add(MenuItem::create("store_coin_charge", [this] { inAppCallBack(); })), 8);
}

void StoreScene::addCounter() {
    Node* counter = add(make<Node>(), {.at = screen::centre() + kCounterOffset});
    // The wardrobe comes before the buttons because the last of them is placed by the width of its
    // armour case.
    wardrobe_ = counter->add(make<Wardrobe>([this](int costume) { DoCurCharUpdate(costume); }));

    contentMenu_ = counter->add(make<Menu>());
    contentMenu_->add(MenuItem::create("store_use_btn", [this] { buyCallBack(); }), {.at = Vec2{0, 260}});
    MenuItem* whoAmI = contentMenu_->add(
        MenuItem::create("store_who_am_i_btn", [this] { whoAmICallBack(); }),
        {.at = Vec2{wardrobe_->armourCase().width() / 2 + 10, -284}, .anchor = anchor::kLeft});
    whoAmI->add(Sprite::create("store_btn_touch_img.png"), {.at = whoAmI->size().centre() + Vec2{36, 40}});
}

void StoreScene::updateCoin() {
    coinLabel_->setText(VQUtils::toComma(std::to_string(MemberInfo::coin)));
}

// The wardrobe takes part through its own setEnabled, which leaves costumes the member does not
// own disabled even when the rest wakes up.
void StoreScene::setButtonsEnabled(bool enabled) {
    topMenu_->setEnabled(enabled);
    contentMenu_->setEnabled(enabled);
    wardrobe_->setEnabled(enabled);
}

void StoreScene::setWaiting(bool waiting) {
    spinner_->setVisible(waiting);
    setButtonsEnabled(!waiting);
}

// Wearing a costume.

void StoreScene::DoCurCharUpdate(int costume) {
    VQUtils::playEffect(sound::kMenuClick);
    setWaiting(true);
    wear_.netManager.stopResponseCallBack();
    wear_.execute(VQEnvironment::getInstance()->getMemberID(), std::to_string(costume));
}

void StoreScene::onSp_A_MorvaneUpdateCurCharSuccess() {
    setWaiting(false);
    // The marker moves only now, and to the costume in MemberInfo rather than the one tapped.
    // After a failure it has never moved, so nothing needs to be put back.
    wardrobe_->charSelect(MemberInfo::curChar);
}

void StoreScene::onSp_A_MorvaneUpdateCurCharFail(int) {
    setWaiting(false);
    VQUtils::showToast(kNetworkErrorText);
}

// The draw.

void StoreScene::buyCallBack() {
    VQUtils::playEffect(sound::kMenuClick);
    // Only a value of exactly 1 counts as owned. An empty list also passes this test, and so ends
    // in the toast without a draw.
    if (std::ranges::all_of(MemberInfo::buyCharList, [](int owned) { return owned == 1; })) {
        return VQUtils::showToast("모든 옷을 구매하였습니다.");
    }
    // A balance of exactly 100 is enough and leaves 0, while 99 is turned away before the question
    // is asked.
    if (MemberInfo::coin < kDrawPrice)
        return VQUtils::showToast("코인이 부족합니다. 충전 후 재시도 해주세요.");

    // The buttons rest from the question onwards. A cancel wakes them; a yes goes on to DoBuy,
    // whose reply wakes them whether it succeeded or failed.
    buttonDisable();
    const auto question = fmt::format("캐릭터 옷뽑기를 시작합니다!!\n코인 : {} - {} = {}", MemberInfo::coin,
                                      kDrawPrice, MemberInfo::coin - kDrawPrice);
    VQEnvironment::getInstance()->showAlertView("구매", question, "시작", "취소", kDrawAlert, this);
}

void StoreScene::onVQEnvironmentAlertDone(int tag) {
    // The costume is drawn only once the player has agreed, so a cancelled question uses up no
    // draw.
    if (tag == kDrawAlert) DoBuy(drawCostume());
}

void StoreScene::onVQEnvironmentAlertCancel(int tag) {
    if (tag == kDrawAlert) buttonEnable();
}

void StoreScene::DoBuy(int type) {
    VQEnvironment& bridge = *VQEnvironment::getInstance();
    setWaiting(true);
    buy_.execute(bridge.getMemberID(), std::to_string(type), bridge.getVersion());
}

void StoreScene::onSp_A_MorvaneBuySuccess(int type) {
    setWaiting(false);
    // The new balance and the new costume both come from MemberInfo, so the label and the wardrobe
    // are each told to read it again.
    updateCoin();
    wardrobe_->refresh();
    // The armour stands in its own case outside the scrolling rack, so there is nothing to scroll
    // to.
    if (type != MemberInfo::kArmour) wardrobe_->scrollTo(type);
}

void StoreScene::onSp_A_MorvaneBuyFail(int code) {
    setWaiting(false);
    VQUtils::showToast(code == ResultCode::kTooFewCoins
                           ? "코인이 부족합니다.\n충전 후 재시도 해주세요."
                           : "캐릭터 옷뽑기 중 오류가 발생하였습니다. 재시도 해주세요.");
}

// The card and the overlays.

void StoreScene::stepBehind(ScreenCode screen) {
    VQUtils::playEffect(sound::kMenuClick);
    VQEnvironment::getInstance()->setCurSceneScreen(screen);
    // This rests the scene's own menus only. The card and the overlays bring their own, which stay
    // usable.
    buttonDisable();
}

void StoreScene::comeToFront() {
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_STORE);
    buttonEnable();
}

void StoreScene::whoAmICallBack() {
    stepBehind(SCREEN_STORE_WHOAMI);
    whoAmILayer_ = add(make<ColorLayer>(kCardDimming), {.z = kCardZ});
    Sprite* card = whoAmILayer_->add(Sprite::create("store_who_am_i_info.png"), {.at = screen::centre()});
    card->add(make<Menu>())
        ->add(MenuItem::create("store_who_am_i_info_close_btn", [this] { whoAmICloseCallBack(); }),
              {.at = Vec2{card->width() - 30, card->height() - 20}, .anchor = anchor::kTopRight});
}

void StoreScene::whoAmICloseCallBack() {
    VQUtils::playEffect(sound::kMenuClick);
    comeToFront();
    // Taking the pointer out first leaves it null once the card is gone, so a second call finds no
    // card to remove.
    if (whoAmILayer_) std::exchange(whoAmILayer_, nullptr)->removeFromParent();
}

// Takes the pointer by reference, so the scene's own member is the one replaced and a leftover
// overlay is removed before its successor is added. Overlay needs a static create() and a delegate
// that this scene can serve as.
template <class Overlay>
void StoreScene::open(Overlay*& overlay, ScreenCode screen) {
    stepBehind(screen);
    if (overlay) overlay->removeFromParent();
    overlay = add(Overlay::create(), {.z = kTopmost});
    overlay->delegate = this;
}

void StoreScene::freeChargeCallBack() {
    open(offerLayer, SCREEN_STORE_OFFER);
    VQEnvironment::getInstance()->JniOfferWallPointCheck();
}

void StoreScene::onOfferLayerClose() {
    // The overlay takes itself off the scene, so the pointer is only forgotten here and nothing is
    // removed.
    offerLayer = nullptr;
    comeToFront();
    VQEnvironment::getInstance()->JniOfferWallPointCheck();
}

void StoreScene::inAppCallBack() {
    open(inAppLayer, SCREEN_STORE_INAPP);
}

void StoreScene::onInAppLayerClose() {
    inAppLayer = nullptr;
    comeToFront();
}
