/*
 * Runs the popups of a launch in sequence. A notice and an update offer are raised as alerts, then
 * comes a full-screen picture ad and, once that is closed, a smaller dialog ad. Two rotations kept
 * in the preferences choose the ads, and the app promoted by the picture is skipped in the dialog.
 * The delegate hears separately that the full-screen part is over and that the whole layer is
 * closing. If there is no picture ad, both reports come at once and the dialog is left out.
 */
#include "scenes/Start.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "framework/Sounds.h"
#include "framework/VQEnvironment.h"
#include "framework/VQSpriteImageDown.h"
#include "framework/VQUtils.h"
#include "network/AppsADSInfo.h"
#include "network/StartInfo.h"

using namespace engine;

namespace {

constexpr int kNoticeAlert = -1;
constexpr int kUpdateAlert = 0;
constexpr Size kImageAdSize{480, 800};
// From the ad's upper right corner: half of 480 by 800 less this puts the button's corner {226,
// 386} away from the middle of the screen.
constexpr Vec2 kCloseInset{14, 14};
constexpr Size kIconSize{72, 72};
constexpr float kIconMargin = 13;
const TextStyle kDialogTitle{.size = 22, .color = kBlack, .outline = 1};
/// The app of the last full-screen ad, which the dialog does not promote a second time.
constexpr auto kPromotedKey = "UDKey_MainPopup_CurPKName";

/// A list of ads that take turns from launch to launch.
struct Rotation {
    // A reference, so each call sees what the shared list holds at that moment. It must not be
    // empty when due() is called.
    const std::vector<AppsADSInfoItem>& ads;
    const char* headKey;
    const char* turnKey;

    /// The turns start over when another app heads the list.
    int due() const {
        Preferences& preferences = Preferences::instance();
        const std::string& head = ads.front().PackageName;
        const int turn = preferences.getString(headKey) == head ? preferences.getInt(turnKey) : 0;
        preferences.setString(headKey, head);
        // With three ads the turns run 0, 1, 2. The last one stores 3, which is out of range here
        // and becomes 0, as does a turn left over from a longer list.
        return turn >= 0 && turn < std::ssize(ads) ? turn : 0;
    }

    const AppsADSInfoItem& take(int turn) const {
        // Stored without wrapping, since due() brings it back into range.
        Preferences::instance().setInt(turnKey, turn + 1);
        return ads[turn];
    }
};

constexpr Rotation kImageAds{AppsADSInfo::ADSList, "UDKey_MainPopup_FirstPKName", "UDKey_MainPopup_CNT"};
constexpr Rotation kDialogAds{AppsADSInfo::ADSDialogList, "UDKey_MainPopup_FirstPKName2",
                              "UDKey_MainPopup_CNT2"};

void rememberPromoted(const std::string& packageName) {
    Preferences::instance().setString(kPromotedKey, packageName);
    Preferences::instance().flush();
}

/// Hears the answer to the offer. The layer cannot: without ads it is gone before the player answers.
struct UpdateOffer final : VQEnvironmentAlertDelegate {
    void onVQEnvironmentAlertDone(int tag) override {
        VQEnvironment* environment = VQEnvironment::getInstance();
        if (tag == kUpdateAlert) environment->JniShowAndroidMarket(environment->getPackageName());
    }
};

void noticePopup() {
    if (StartInfo::NoticeText.empty()) return;
    VQEnvironment::getInstance()->showAlertView("공지사항", StartInfo::NoticeText, "확인", "", kNoticeAlert);
}

void isUpdate() {
    static UpdateOffer offer;
    VQEnvironment* environment = VQEnvironment::getInstance();
    // Both are required: the server's wish to offer an update and an installed version older than
    // the one it names.
    if (!StartInfo::IsUpdate || !environment->isOlderThan(StartInfo::AppVersion)) return;
    environment->showAlertView("업데이트", "최신버전이 나왔습니다.\n최신버전으로 업데이트 해주세요.",
                               "업데이트", "취소", kUpdateAlert, &offer);
}

}  // namespace

void Start::start() {
    noticePopup();
    isUpdate();
    // Last, because without an ad it closes and removes the layer; nothing here may touch the
    // layer afterwards.
    noticeImagePopup();
}

void Start::noticeImagePopup() {
    if (!StartInfo::IsShow || kImageAds.ads.empty()) {
        delegate_.onStartFullADSClose();
        return close();
    }
    const AppsADSInfoItem& ad = kImageAds.take(kImageAds.due());
    // Remembered before the dialog's turn, where isMTPopup compares against it.
    rememberPromoted(ad.PackageName);
    link_ = ad.LinkUrl;

    imageAdLayer_ = add(make<ColorLayer>(kBlack));
    imageAdLayer_
        ->add(VQButtonImageDown::create(ad.ImageUrl, kImageAdSize, {}, true), {.at = size().centre()})
        ->delegate = this;
    // Not a child of the picture: one of another size would carry it off the screen.
    imageAdLayer_->add(make<Menu>())
        ->add(MenuItem::create("images/notice_image_dialog_close_btn", [this] { closeBtnCallBack(); }),
              {.at = size().centre() + kImageAdSize.centre() - kCloseInset, .anchor = anchor::kTopRight});
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_START_IMAGE_AD);
}

void Start::onVQButtonImageDownTouchEvent(Button&, TouchPhase type) {
    // Other phases of the touch are ignored, so the link opens once, when the touch ends.
    if (type != TouchPhase::Ended) return;
    VQEnvironment::getInstance()->JniShowAndroidMarketLinkUrl(link_);
    closeBtnCallBack();
}

void Start::closeBtnCallBack() {
    // A second call finds the pointer already cleared and does nothing, so the delegate hears of
    // the closing once and only one dialog follows.
    if (!imageAdLayer_) return;
    VQUtils::playEffect(sound::kMenuClick);
    std::exchange(imageAdLayer_, nullptr)->removeFromParent();
    delegate_.onStartFullADSClose();
    isMTPopup();
}

void Start::isMTPopup() {
    const auto& ads = kDialogAds.ads;
    if (!StartInfo::IsMTShow || ads.empty()) return close();
    int turn = kDialogAds.due();
    const std::string promoted = Preferences::instance().getString(kPromotedKey);
    // With two ads and turn 1 just promoted, (1 + 1) % 2 = 0 is shown instead and 1 is stored for
    // next time. A list holding just the promoted app has no alternative, so the dialog is
    // dropped.
    if (!promoted.empty() && ads[turn].PackageName == promoted) {
        if (ads.size() == 1) return close();
        turn = (turn + 1) % std::ssize(ads);
    }
    const AppsADSInfoItem& ad = kDialogAds.take(turn);
    rememberPromoted("");
    // The picture ad is gone by now, so its link can be replaced; onVQPopupOk opens this one.
    link_ = ad.LinkUrl;

    VQPopup* dialog = add(VQPopup::create());
    dialog->show("", ad.Content, "닫기", "확인", this, 0);
    Node& panel = dialog->panel();
    const Node* icon =
        panel.add(VQSpriteImageDown::create(ad.IconUrl, kIconSize),
                  {.at = Vec2{kIconMargin, panel.height() - kIconMargin}, .anchor = anchor::kTopLeft});
    panel.add(Label::create(ad.Title, kDialogTitle),
              {.at = Vec2{icon->x() + kIconSize.width + kIconMargin, panel.height() - 40},
               .anchor = anchor::kTopLeft});
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_START_DIALOG);
}

void Start::onVQPopupOk(int) {
    VQEnvironment::getInstance()->JniShowAndroidMarketLinkUrl(link_);
    close();
}

void Start::close() {
    // The report goes out while the layer is still in the tree. Removal may end its life, so it
    // has to stay the last step.
    delegate_.onStartClose();
    removeFromParent();
}
