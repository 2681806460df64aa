/*
 * Shows the shared list of offers as rows and takes each offer through its stages: a check with
 * the server, a visit to the market, an install check by the host and the claim of the reward.
 * Entering the layer asks for the list, and each reply arrives through the Request that asked,
 * which is finished before its result is acted on. Offers, buttons and requests are matched by the
 * offer's MemberTable key, never by row, because rows are recycled and the list can change in
 * between. The claim starts from outside, when DoVQOfferwallCoinUpdate is called.
 */
#include "scenes/VQOfferwallLayer.h"

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/AppManager.h"
#include "framework/ScreenDispatch.h"
#include "framework/Sounds.h"
#include "framework/Spinner.h"
#include "framework/VQEnvironment.h"
#include "framework/VQSpriteImageDown.h"
#include "framework/VQTableView.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"

using namespace engine;

namespace {

constexpr int kOpaque = 255;
constexpr float kListWidth = 480;
constexpr float kHeaderHeight = 109;
/// Where the page's foot ends and the rows go under it.
constexpr float kListBottom = 126;
constexpr float kRowHeight = 102;
constexpr Size kIconSize{79, 79};
constexpr float kEmptyPictureGap = 16;
constexpr auto kPage = "images/vqoffer/vqoffer_bg.png";
constexpr int kOverTheList = 1;

const TextStyle kNoticeText{.size = 16, .color = kBlack};
const TextStyle kEmptyText{.size = 21, .color = kBlack, .align = Align::Centre, .valign = VAlign::Centre};
const TextStyle kTitleText{.size = 17, .color = kBlack};
const TextStyle kContentText{.size = 14, .color = {0, 108, 255}};
const TextStyle kRewardText{.font = "fonts/BM-HANNA.ttf", .size = 27, .valign = VAlign::Centre};

// This names the shared list itself and is no copy, so what the procedures change is seen here at
// once.
auto& offers = VQOfferwallInfo::VQOfferwallInfoList;

// The pointer is good only until the list changes. Code that has to wait for something keeps the
// key or a copy of the offer and looks again, and null means that the offer has gone.
VQOfferwallInfoItem* findOffer(const std::string& key) {
    const auto found = std::ranges::find(offers, key, &VQOfferwallInfoItem::MemberTable);
    return found == offers.end() ? nullptr : &*found;
}

VQEnvironment& bridge() {
    return *VQEnvironment::getInstance();
}

}  // namespace

/// A row's button: it shows the reward until the offer is confirmed, and then asks for the install check.
class VQOfferwallLayer::OfferButton final : public Button {
public:
    OfferButton() {
        // The face comes first, because the room for the reward is measured from the button's
        // width.
        showFace("images/vqoffer/vqoffer_get_btn");
        reward_ = addFitted(*this, fmt::format("+{}", MemberInfo::VQOfferwallPrice), kRewardText, {48, 34},
                            width() - 7);
    }

    void showConfirmed() {
        showFace("images/vqoffer/vqoffer_check_btn");
        reward_->setVisible(false);
    }

private:
    void showFace(const std::string& stem) {
        // The stem names two pictures: "images/vqoffer/vqoffer_get_btn" finds that name with
        // "_n.png" and with "_s.png" added.
        PictureCache& pictures = Director::instance().pictures();
        setPictures(pictures.find(stem + "_n.png"), pictures.find(stem + "_s.png"));
    }

    Label* reward_;
};

VQOfferwallLayer::VQOfferwallLayer() : StoreOverlay(kOpaque) {}

void VQOfferwallLayer::init() {
    spinner_ = Spinner::addTo(*this);
    // A screen taller than the page is 480 wide, and so sees only the plain paper of its middle third, which
    // stretches down to the screen's bottom without a trace.
    const Size paper = Director::instance().pictures().find(kPage).size();
    Sprite* page = add(make<NineSlice>(kPage, Size{paper.width, std::max(paper.height, height())}),
                       {.at = Vec2{width() / 2, height()}, .anchor = anchor::kTop});
    menu_ = page->add(make<Menu>());
    // The page is centred and can be wider than the screen, so half the sum of both widths is the
    // screen's right edge in the page's own coordinates. A page 1440 wide on a screen of 480 gives
    // 960, and the button sits at 940, which is 460 on the screen.
    menu_->add(
        MenuItem::create("images/vqoffer/vqoffer_close_btn", [this] { btnCloseCallBack(); }),
        {.at = Vec2{(page->width() + width()) / 2 - 20, page->height() - 20}, .anchor = anchor::kTopRight});
    // The page hangs from the screen's top, so half a screen below the page's top is the middle of
    // the screen, however tall the page is.
    retryItem_ = menu_->add(
        MenuItem::create("images/refresh_img.png", "images/refresh_img.png", [this] { reTryCallBack(); }),
        {.at = Vec2{page->width() / 2, page->height() - height() / 2}, .scale = 1.2f, .visible = false});

    addFitted(*this, "아래 무료 어플을 설치&실행 후 코인을 받으세요. (최초 설치 시 지급)", kNoticeText,
              {screen::left() + 5, height() - 95}, screen::left() + kListWidth - 5);
    add(make<ColorLayer>(Color{101, 101, 101}, Size{kListWidth, 2}),
        {.at = Vec2{screen::left(), height() - kHeaderHeight}});
    add(Sprite::create("images/vqoffer/vqoffer_footer.png"),
        {.at = Vec2{width() / 2, 0}, .anchor = anchor::kBottom, .z = kOverTheList});
}

void VQOfferwallLayer::onClosed() {
    removeList();
    ScreenDispatch::refreshStoreCoins();
    if (delegate) delegate->onVQOfferwallLayerClose();
}

// The rows.

void VQOfferwallLayer::startInit() {
    // The rows are built afresh after a list reply, a refused offer and a paid reward, so the old
    // ones have to go first.
    removeList();
    if (offers.empty()) {
        list_ = add(Label::create("광고가 없습니다.\n최초 설치 가능한 앱만 표시됩니다.", kEmptyText),
                    {.at = screen::centre()});
        list_->add(
            Sprite::create("images/vqoffer/vqoffer_empty.png"),
            {.at = Vec2{list_->width() / 2, list_->height() + kEmptyPictureGap}, .anchor = anchor::kBottom});
        return;
    }

    float depth = 0;
    // Each offer's y is the depth of its row's lower edge from the top of the content: 102 for the
    // first row, 204 for the second.
    for (Offer& offer : offers) offer.y = depth += kRowHeight;
    auto* table = VQTableView::create(*this, {kListWidth, height() - kHeaderHeight - kListBottom});
    list_ = add(table, {.at = Vec2{screen::left(), kListBottom}});
    table->setScrollBar(4, 2, kWhite.withAlpha(200));
    table->reloadData();
}

int VQOfferwallLayer::rowCount() const {
    return static_cast<int>(offers.size());
}

float VQOfferwallLayer::rowHeight() const {
    return kRowHeight;
}

// A row's height of room is left below the last.
float VQOfferwallLayer::contentHeight() const {
    // Three offers give 408 rather than 306.
    return kRowHeight * static_cast<float>(offers.size() + 1);
}

void VQOfferwallLayer::fillCell(Node& cell, int row) {
    // The list is the procedures' to change: a row that it has lost stays empty until the rows are rebuilt.
    if (row >= rowCount()) return;
    const Offer& offer = offers[row];
    constexpr float kMiddle = 52;
    cell.add(Sprite::create("images/vqoffer/vqoffer_line.png"),
             {.at = Vec2{kListWidth / 2, 0}, .anchor = anchor::kBottom});

    auto* button =
        cell.add(make<OfferButton>(), {.at = Vec2{kListWidth - 8, kMiddle}, .anchor = anchor::kRight});
    // The key is captured by value, because the offer in the list may be gone by the time the
    // button is touched.
    button->setListener([this, key = offer.MemberTable](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Ended) touchEvent(key);
    });
    // A row that scrolls back into sight gets a new button, which takes its face from the offer
    // and not from the button it had before.
    if (offer.Type == Offer::kConfirmed) button->showConfirmed();
    buttons_[offer.MemberTable] = button;

    const Node* icon = cell.add(VQSpriteImageDown::create(offer.IconUrl, kIconSize),
                                {.at = Vec2{17, kMiddle}, .anchor = anchor::kLeft});
    const float left = icon->x() + kIconSize.width + 7;
    // The button is anchored at its right edge, so its width is taken off to reach the left one.
    // The texts get what lies between that and the icon, starting at 17 + 79 + 7 = 103.
    const float right = button->x() - button->width() - 7;
    addFitted(cell, offer.Title + " (설치형)", kTitleText, {left, kMiddle + 16}, right);
    addFitted(cell, offer.Content, kContentText, {left, kMiddle - 17}, right);
}

// The icon goes with its row, and its download with it; a reply about the row's offer finds no button.
void VQOfferwallLayer::cellWillRecycle(Node& cell) {
    // The entries go before the children, because the test asks each button for its parent and
    // must not meet one that is destroyed.
    std::erase_if(buttons_, [&](const auto& entry) { return entry.second->parent() == &cell; });
    cell.removeAllChildren();
}

void VQOfferwallLayer::removeList() {
    // The map holds plain pointers into the rows, so it is emptied before they go. With no list up
    // this does nothing more, so it can be called twice.
    buttons_.clear();
    if (list_) std::exchange(list_, nullptr)->removeFromParent();
}

// What the player does.

void VQOfferwallLayer::touchEvent(const std::string& offerKey) {
    VQUtils::playEffect(sound::kMenuClick);
    const Offer* offer = findOffer(offerKey);
    const auto isAboutIt = [&](const Request& request) { return request.offer.MemberTable == offerKey; };
    // A second tap on the same offer is dropped while its request runs, but other offers can still
    // be asked about.
    if (!offer || std::ranges::any_of(requests_, isAboutIt)) return;

    // The offer's type decides the next stage: an offered one is checked with the server, a
    // confirmed one with the host. Another type gets the click sound and nothing else.
    if (offer->Type == Offer::kOffered) return DoVQOfferwallCheck(*offer);
    if (offer->Type == Offer::kConfirmed) return checkInstall(*offer);
}

void VQOfferwallLayer::reTryCallBack() {
    VQUtils::playEffect(sound::kMenuClick);
    retryItem_->setVisible(false);
    DoVQOfferwallList();
}

// The host's yes names no app and its no is silence, so it is asked about one app at a time.
void VQOfferwallLayer::checkInstall(const Offer& offer) {
    if (installCheckWait_) return;
    // A copy, because the answer comes later and the list may have changed by then.
    installCheck_ = offer;
    // When the second is over, only the wait ends and another app can be asked about. The copy
    // stays until it is claimed or replaced.
    installCheckWait_ = after(kHostSeconds, [this] { installCheckWait_ = nullptr; });
    bridge().JniInstallCheck(offer.PackageName);
}

// Requests and their replies.

void VQOfferwallLayer::DoVQOfferwallList() {
    begin({}).execute(bridge().getMemberID(), MemberInfo::MemberTable);
}

void VQOfferwallLayer::DoVQOfferwallCheck(const Offer& offer) {
    begin(offer).executeCheck(bridge().getMemberID(), MemberInfo::MemberTable, offer.MemberTable);
}

void VQOfferwallLayer::DoVQOfferwallCoinUpdate() {
    stop(std::exchange(installCheckWait_, nullptr));
    // Taking the offer out means that one answer claims once: a repeated call finds nothing and
    // returns. So does an answer about an offer that has since left the list.
    const auto offer = std::exchange(installCheck_, std::nullopt);
    if (!offer || !findOffer(offer->MemberTable)) return;
    begin(*offer).executeCoinUpdate(bridge().getMemberID(), MemberInfo::MemberTable,
                                    MemberInfo::VQOfferwallPrice, offer->MemberTable);
}

Sp_VQOfferwallList& VQOfferwallLayer::begin(Offer offer) {
    buttonDisable();
    spinner_->setVisible(true);
    // A std::list keeps its elements in place, so the returned reference, and the request that its
    // procedure reports to, stay valid while others are added or removed. The caller still has to
    // execute the procedure.
    return requests_.emplace_back(*this, std::move(offer)).procedure;
}

void VQOfferwallLayer::finish(const Request& request) {
    // Requests are told apart by address, since two may carry equal offers. The reference passed
    // in is dead after this line.
    requests_.remove_if([&](const Request& other) { return &other == &request; });
    // With two requests running, the first reply leaves the menu resting and the spinner turning;
    // the second releases both.
    menu_->setEnabled(requests_.empty());
    spinner_->setVisible(!requests_.empty());
}

void VQOfferwallLayer::onSuccess(const Request& request, int type) {
    // Copied before finish destroys the request, because the market and the reward still need it.
    const Offer offer = request.offer;
    finish(request);
    switch (type) {
        case Sp_VQOfferwallList::kList: return startInit();
        case Sp_VQOfferwallList::kCheck: return sendToMarket(offer);
        case Sp_VQOfferwallList::kGrant: return announceReward(offer);
    }
}

void VQOfferwallLayer::onFail(const Request& request, int code, int type) {
    finish(request);
    // This refusal is an answer and not a breakdown, so the rows are rebuilt from the list and no
    // retry is offered.
    if (type == Sp_VQOfferwallList::kCheck && code == ResultCode::kNotFirstInstall) {
        startInit();
        return VQUtils::showToast("최초 사용자가 아닙니다.");
    }
    VQUtils::showToast("통신 중 오류가 발생하였습니다. 재시도 해주세요.");
    // Only a failed list brings up the retry button in place of the rows. A failed check or claim
    // leaves them, and the row can be tapped again.
    if (type == Sp_VQOfferwallList::kList) {
        retryItem_->setVisible(true);
        removeList();
    }
}

void VQOfferwallLayer::sendToMarket(const Offer& offer) {
    // The row may have scrolled out of sight while the server was asked, and then there is no
    // button to change. The market opens either way.
    if (const auto row = buttons_.find(offer.MemberTable); row != buttons_.end())
        row->second->showConfirmed();
    bridge().JniShowAndroidMarket(offer.PackageName);
}

void VQOfferwallLayer::announceReward(const Offer& offer) {
    bridge().JniInstallAppStart(offer.PackageName);
    // The offer passed in is onSuccess's own copy, so it outlives the entry erased here.
    // Rebuilding afterwards takes the paid row off the screen.
    std::erase_if(offers, [&](const Offer& other) { return other.MemberTable == offer.MemberTable; });
    startInit();
    bridge().showAlertView("", fmt::format("무료코인\n{}코인 획득.", MemberInfo::VQOfferwallPrice), "확인");
}
