/*
 * Shows the player's record, the three winners and a scrolling list that grows page by page. The
 * replies land in the static lists of RankingInfo, from which the podium and the table cells are
 * filled. Pulling the list past its end asks for the next page, one request at a time: page_ runs
 * ahead of loadedPages_ until the answer comes, and a failure takes it back. The widgets have to
 * be built before the first request, since both the request and its answer use them.
 */
#include "scenes/RankingScene.h"

#include <fmt/core.h>

#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "framework/AppManager.h"
#include "framework/Sounds.h"
#include "framework/Spinner.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "network/RankingInfo.h"
#include "scenes/Intro.h"
#include "scenes/Wardrobe.h"
#include "stages/Stage1.h"
#include "stages/Stage2.h"

using namespace engine;

namespace {

constexpr Color kGround{229, 229, 229};
/// From the top of the screen.
constexpr float kPodiumDepth = 330;
// The header stands on this line and the rows begin below it: 330 + 71 = 401 down from the top.
constexpr float kListDepth = kPodiumDepth + 71;
// Counted from the bottom of the screen, unlike the two depths above.
constexpr float kListBottom = 148;
constexpr float kListFrameWidth = 437;
constexpr Size kRow{400, 63};

// No further page is asked for after this one, even if the last answer still brought rows.
constexpr int kLastPage = 10;
/// A full first page, less the podium. A shorter list has nothing behind it.
constexpr int kFirstPageRows = 47;

constexpr Vec2 kOwnPlace{127, 48};
constexpr Vec2 kOwnPlaceUnranked{132, 48};
constexpr Vec2 kOwnTime{127, 26};

/// A place of the podium. Points count from the middle of its picture's bottom edge.
struct Plinth {
    const char* picture;
    Vec2 figure;
    float figureScale;
    float fontSize;
    Vec2 name;
    Vec2 time;
};
// In order of rank. The winners, these layouts and plinths_ are matched by index, so all three
// must keep the same order.
constexpr Plinth kPlinths[] = {
    {"ranking_1st.png", {6, 110}, 1, 16, {6, 29}, {6, 12}},
    {"ranking_2st.png", {5, 103}, 0.72f, 14, {6, 38}, {6, 22}},
    {"ranking_3st.png", {3, 103}, 0.72f, 14, {3, 38}, {3, 22}},
};

enum CellTag { kPlaceTag = 1001, kCostumeTag, kNickNameTag, kTimeTag, kLineTag };

/// The x that lies this far inside the design column's right edge.
float fromRight(float inset) {
    // With a column 480 wide that starts at x = 20, an inset of 14 gives 20 + 480 - 14 = 486.
    return screen::left() + AppManager::getInstance()->designWidth - inset;
}

Label* sharpLabel(std::string text, const TextStyle& style) {
    Label* label = Label::create(std::move(text), style);
    VQUtils::labelSystemDefinition(label, style.dimensions.width > 0);
    return label;
}

TextStyle boldCentred(float size, Color color, float width = 0) {
    return {.size = size,
            .color = color,
            .outline = 1,
            .align = Align::Centre,
            .valign = VAlign::Centre,
            .dimensions = {width, 0}};
}

/// The player's own name stands out.
Color nameColor(const RankingInfoItem& row, Color others) {
    return row.NickName == MemberInfo::nickName ? kRed : others;
}

// The story comes before everything else. Once it has been seen, runs begin with Stage1 until the
// tutorial is marked as cleared, and with Stage2 from then on.
Scene* firstSceneOfRun() {
    const Preferences& preferences = Preferences::instance();
    if (!preferences.getBool(kStorySeenKey)) return Intro::scene();
    return preferences.getBool(kTutorialClearedKey) ? Stage2::scene() : Stage1::scene();
}

}  // namespace

// Building.

void RankingScene::init() {
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_RANKING);
    VQEnvironment::getInstance()->JniShowAdBanner(true);
    add(make<ColorLayer>(kGround));
    add(Sprite::create("ranking_title.png"), {.at = Vec2{width() / 2, height() - 4}, .anchor = anchor::kTop});
    addOwnEntry();
    addPodium();
    addList();
    addButtons();
    // Needed before the request below, which makes it visible.
    spinner_ = Spinner::addTo(*this);
    serverRankingList();
}

RankingScene::~RankingScene() {
    // These lists are static and outlive the scene. Emptied here, they let the next visit start
    // from no rows, as its page counters do.
    RankingInfo::RankingInfoList.clear();
    RankingInfo::RankingInfoList123.clear();
}

void RankingScene::addOwnEntry() {
    myBg_ = add(Sprite::create("ranking_my_bg.png"),
                {.at = Vec2{fromRight(14), height() - 96}, .anchor = anchor::kRight});
    myRankLabel_ = myBg_->add(sharpLabel("?", boldCentred(14, kBlack)), {.at = kOwnPlace});
    myTimeLabel_ = myBg_->add(sharpLabel("?", boldCentred(14, kBlack)), {.at = kOwnTime});
    // Nothing has been answered yet, so a remembered rank appears as a question mark until the
    // first page arrives.
    showOwnEntry();
}

void RankingScene::addPodium() {
    const float floor = height() - kPodiumDepth;
    // First place in the middle, second on the left, third on the right, matching the order of
    // kPlinths.
    const Placement places[] = {{.at = Vec2{width() / 2, floor}, .anchor = anchor::kBottom},
                                {.at = Vec2{screen::left() + 24, floor}, .anchor = anchor::kBottomLeft},
                                {.at = Vec2{fromRight(24), floor}, .anchor = anchor::kBottomRight}};
    for (std::size_t i = 0; i < plinths_.size(); ++i)
        plinths_[i] = add(Sprite::create(kPlinths[i].picture), places[i]);
}

void RankingScene::addList() {
    const float middle = width() / 2;
    const float top = height() - kListDepth;
    Node* header =
        add(Sprite::create("ranking_bg_top.png"), {.at = Vec2{middle, top}, .anchor = anchor::kBottom});
    const auto addHeading = [&](const char* picture, float x) {
        header->add(Sprite::create(picture), {.at = Vec2{x, 10}, .anchor = anchor::kBottomLeft});
    };
    addHeading("ranking_text_ranking.png", 19);
    addHeading("ranking_text_nick_name.png", 152);
    addHeading("ranking_text_clear_time.png", 276);

    add(Sprite::create("ranking_bg_bottom.png"), {.at = Vec2{middle, kListBottom}, .anchor = anchor::kTop});
    // A unit over each neighbour, so that no seam shows.
    const Node* body =
        add(make<NineSlice>("ranking_bg_middle.png", Size{kListFrameWidth, top - kListBottom + 2}),
            {.at = Vec2{middle, top + 1}, .anchor = anchor::kTop});
    add(Sprite::create("ranking_text_info_img.png"),
        {.at = Vec2{screen::left() + 10, 106}, .anchor = anchor::kBottomLeft});

    // On a screen 800 high the header stands at 399. The body is then 399 - 148 + 2 = 253 high and
    // reaches from 147 to 400, and the table, one less, fills 148 to 400.
    tableView_ = add(VQTableView::create(*this, {kRow.width, body->height() - 1}),
                     {.at = Vec2{middle - kRow.width / 2, kListBottom}});
    tableView_->setScrollListener([this] { onListScrolled(); });
}

void RankingScene::addButtons() {
    constexpr auto kNext = "images/main/profile_next_btn_n.png";
    constexpr auto kRetry = "error_retry_btn_n.png";
    auto* menu = add(make<Menu>(), {.z = 10});
    menu->add(MenuItem::create("back_button_btn", [this] { backCallBack(); }),
              {.at = Vec2{screen::left() + 10, height() - 10}, .anchor = anchor::kTopLeft});
    menu->add(MenuItem::create(kNext, kNext, [this] { nextCallBack(); }),
              {.at = Vec2{fromRight(12), 100}, .anchor = anchor::kBottomRight});
    // Hidden until the first page fails. Later pages need no button, as another pull at the list
    // asks again.
    retryItem_ = menu->add(MenuItem::create(kRetry, kRetry, [this] { errorCallBack(); }),
                           {.at = Vec2{width() / 2, height() - kListDepth - 119}, .visible = false});
}

// The own entry and the podium.

void RankingScene::setMyInfo() {
    showOwnEntry();
    fillPodium();
}

void RankingScene::showOwnEntry() {
    // Card, text, size and position change together, because each state has its own combination. A
    // size of 14 on a label scaled by 0.5 is set as 28.
    const auto show = [this](const char* card, const std::string& text, float fontSize, Vec2 at) {
        myBg_->setPicture(card);
        myRankLabel_->setText(text);
        // On a dense screen the label is drawn large and scaled down.
        myRankLabel_->setFontSize(fontSize / myRankLabel_->scale().y);
        myRankLabel_->setPosition(at);
    };
    // The place that is remembered from an earlier visit may be out of date.
    const bool answered = loadedPages_ > 0;
    // A clear time of zero stands for no record, so there is no time to show.
    myTimeLabel_->setVisible(MemberInfo::clearTime != 0);
    myTimeLabel_->setText(VQUtils::clearTimeString(MemberInfo::clearTime));
    // The order of the tests matters: a rank of zero means a place beyond 500 only for a player
    // who has a clear time. Without a record the first branch has to catch it.
    if (MemberInfo::clearTime == 0)
        show("ranking_my_bg2.png", "클리어 기록이 없습니다.", 15, myBg_->size().centre());
    else if (MemberInfo::ranking == 0)
        show("ranking_my_bg1.png", "500위 밖", 14, answered ? kOwnPlaceUnranked : kOwnPlace);
    else
        show("ranking_my_bg.png", answered ? std::to_string(MemberInfo::ranking) : "?", 14, kOwnPlace);
}

void RankingScene::fillPodium() {
    const auto& winners = RankingInfo::RankingInfoList123;
    // Every loaded page leads here. A list with fewer than three winners leaves the remaining
    // plinths bare.
    for (std::size_t i = 0; i < std::min(winners.size(), plinths_.size()); ++i) {
        Sprite& plinth = *plinths_[i];
        // Already engraved by an earlier page; filling it again would stack a second figure and
        // second labels on the first.
        if (!plinth.children().empty()) continue;
        const RankingInfoItem& winner = winners[i];
        const Plinth& layout = kPlinths[i];
        // The layout's points are offsets from here: on a picture 120 wide, a name at {6, 29}
        // lands at {66, 29}.
        const Vec2 foot = plinth.size().pointAt(anchor::kBottom);
        const auto engrave = [&](const std::string& text, Color color, Vec2 at) {
            plinth.add(sharpLabel(text, boldCentred(layout.fontSize, color, plinth.width())),
                       {.at = foot + at});
        };
        plinth.add(Sprite::create(Wardrobe::pictureOf(winner.CurChar)),
                   {.at = foot + layout.figure, .scale = layout.figureScale});
        engrave(winner.NickName, nameColor(winner, kWhite), layout.name);
        engrave(VQUtils::clearTimeString(winner.ClearTime), kWhite, layout.time);
    }
}

// The list.

int RankingScene::rowCount() const {
    return static_cast<int>(RankingInfo::RankingInfoList.size());
}

float RankingScene::rowHeight() const {
    return kRow.height;
}

// Builds the empty frame of a row. fillCell finds the parts again by their tags, so a part added
// here needs a tag of its own if its content depends on the row.
Node* RankingScene::makeCell() {
    constexpr float kMiddle = kRow.height / 2;
    auto* cell = make<Node>();
    const auto addColumn = [&](CellTag tag, float x, float fontSize) {
        cell->add(sharpLabel("", {.size = fontSize, .color = kBlack, .valign = VAlign::Centre}),
                  {.at = Vec2{x, kMiddle}, .anchor = anchor::kLeft, .tag = tag});
    };
    addColumn(kPlaceTag, 10, 19);
    cell->add(make<Sprite>(), {.at = Vec2{93, kMiddle}, .tag = kCostumeTag, .scale = 0.3703f});
    addColumn(kNickNameTag, 140, 17);
    addColumn(kTimeTag, 288, 17);
    cell->add(Sprite::create("ranking_line.png"),
              {.at = kRow.pointAt(anchor::kBottom), .anchor = anchor::kBottom, .tag = kLineTag});
    return cell;
}

// Sets every part that varies, including the colour and the line in both directions, so that
// nothing of another row remains if the cell showed one before.
void RankingScene::fillCell(Node& cell, int row) {
    const RankingInfoItem& item = RankingInfo::RankingInfoList.at(row);
    cell.child<Label>(kPlaceTag)->setText(fmt::format("{}위", item.Ranking));
    cell.child<Sprite>(kCostumeTag)->setPicture(Wardrobe::pictureOf(item.CurChar));
    cell.child<Label>(kNickNameTag)->setText(item.NickName);
    cell.child<Label>(kNickNameTag)->setColor(nameColor(item, kBlack));
    cell.child<Label>(kTimeTag)->setText(VQUtils::clearTimeString(item.ClearTime));
    // The last row has no line below it. When a page is added, the row that used to be last has to
    // be filled again to get its line.
    cell.child(kLineTag)->setVisible(row != rowCount() - 1);
}

// Paging.

void RankingScene::onListScrolled() {
    // With 47 rows after the first page there may be more; with 46 the list was short and
    // scrolling never asks again.
    const bool mayHaveMore = !isLastPage_ && page_ < kLastPage && rowCount() >= kFirstPageRows;
    const bool pulledPastEnd = tableView_->offset() > 0;
    // Unequal counters mean that a request is pending. Without this test, each scroll event of one
    // long pull would ask for another page.
    if (!mayHaveMore || page_ != loadedPages_ || !pulledPastEnd) return;
    // The movement is stopped and the list put back to its end, so the same pull does not carry on
    // while the page loads.
    tableView_->stopScroll();
    tableView_->setOffset(0);
    serverRankingList();
}

void RankingScene::serverRankingList() {
    spinner_->setVisible(true);
    // Taken before the request, as the answer lengthens the same list and the difference is the
    // number of new rows.
    prevRowCount_ = rowCount();
    // The counter moves first, so the page asked for is always page_ itself: the first call turns
    // 0 into 1.
    request_.execute(VQEnvironment::getInstance()->getMemberID(), std::to_string(++page_));
}

void RankingScene::onSp_A_MorvaneRankingSuccess() {
    spinner_->setVisible(false);
    // Ahead of setMyInfo, which shows the real rank only once a page has been counted.
    ++loadedPages_;
    setMyInfo();
    if (page_ == 1) return tableView_->reloadData();
    // If 50 rows arrive while the offset is 0, the new offset is 0 - 50 * 63 = -3150. The rows on
    // screen stay where they were, and the new ones wait below.
    const int added = rowCount() - prevRowCount_;
    isLastPage_ = added == 0;
    // From where the list is now: the player may have scrolled on while the page was on its way.
    if (!isLastPage_) tableView_->reload({0, tableView_->offset() - static_cast<float>(added) * kRow.height});
}

void RankingScene::onSp_A_MorvaneRankingFail(int) {
    spinner_->setVisible(false);
    // Level with loadedPages_ again, so that the next attempt asks for the same page and
    // onListScrolled does not take the request for pending.
    --page_;
    VQUtils::showToast(kNetworkErrorText);
    // True only when the first page failed and there is no list to pull.
    retryItem_->setVisible(page_ == 0);
}

// The buttons.

void RankingScene::errorCallBack() {
    VQUtils::playEffect(sound::kMenuClick);
    retryItem_->setVisible(false);
    serverRankingList();
}

void RankingScene::nextCallBack() {
    VQEnvironment& environment = *VQEnvironment::getInstance();
    if (MemberInfo::curChar == MemberInfo::kArmour) environment.IronManLife = VQEnvironment::kLifeHeld;
    // An answer still on its way must not reach this scene once it is being replaced.
    request_.netManager.stopResponseCallBack();
    VQUtils::playEffect(sound::kMenuClick);
    Director::instance().replaceScene(firstSceneOfRun());
    // The counterpart of init, which turned the banner on.
    environment.JniShowAdBanner(false);
}
