/*
 * Shows the first apps_ entries of AppsInfo::AppsList as a scrolling grid, acting as both the
 * table and its own source of rows. The table has a row filled through fillCell, which adds an
 * icon and a name per app, and cleared through cellWillRecycle. Each icon carries its app's index
 * in the list as its tag, which a finished touch turns back into a package name for the market.
 */
#include "scenes/lobby/AppGrid.h"

#include "engine/scene/Label.h"
#include "framework/AppManager.h"
#include "framework/Sounds.h"
#include "framework/VQEnvironment.h"
#include "framework/VQUtils.h"
#include "network/AppsInfo.h"

using namespace engine;

namespace {

constexpr float kHeight = 260;
constexpr int kColumns = 4;
constexpr float kColumnPitch = 114;
constexpr float kRowHeight = 110;
/// From the top of its row.
constexpr float kIconDepth = 49;
/// The content ends this far below the middle of the last row's icons.
constexpr float kBelowLastRow = 55;
constexpr Size kWaitingIcon{72, 72};
constexpr Size kIcon{58, 58};
constexpr Vec2 kNameOffset{0, -31};
/// A longer name is fitted to this, so that it keeps clear of its neighbours in the row.
constexpr float kNameWidth = kColumnPitch - 8;
const TextStyle kName{.size = 14, .color = kBlack, .align = Align::Centre};

float columnOf(int app) {
    return screen::left() + 68 + kColumnPitch * static_cast<float>(app % kColumns);
}

template <class Visit>
void forEachIcon(Node& cell, Visit visit) {
    for (const auto& child : cell.children()) {
        if (auto* icon = dynamic_cast<VQButtonImageDown*>(child.get())) visit(*icon);
    }
}

}  // namespace

// The count is held between zero and the list's real length, so an announced number that is
// negative or too large never leads to an index outside the list.
AppGrid::AppGrid()
    : TableView(*this, {screen::width(), kHeight}),
      apps_(std::max(0, std::min<int>(AppsInfo::AppsNum, AppsInfo::AppsList.size()))) {
    setScrollBar(4, 2, kWhite.withAlpha(200));
}

void AppGrid::init() {
    TableView::init();
    reloadData();
}

void AppGrid::setEnabled(bool enabled) {
    TableView::setEnabled(enabled);
    for (const auto& cell : content().children())
        forEachIcon(*cell, [&](VQButtonImageDown& icon) { icon.setEnabled(enabled); });
}

// Rounds up, so that a part-filled row counts: 5 apps give (5 + 3) / 4 = 2 rows.
int AppGrid::rowCount() const {
    return (apps_ + kColumns - 1) / kColumns;
}

float AppGrid::rowHeight() const {
    return kRowHeight;
}

// Five apps make 110 + 49 + 55 = 214. Without apps the formula would start from -1 rows, hence the
// separate zero.
float AppGrid::contentHeight() const {
    return apps_ == 0 ? 0 : static_cast<float>(rowCount() - 1) * kRowHeight + kIconDepth + kBelowLastRow;
}

void AppGrid::fillCell(Node& cell, int row) {
    for (int app = row * kColumns; app < std::min(apps_, (row + 1) * kColumns); ++app) {
        const AppsInfoItem& item = AppsInfo::AppsList[app];
        const Vec2 place{columnOf(app), kRowHeight - kIconDepth};
        auto* icon = cell.add(VQButtonImageDown::create(item.AppIconUrl, kWaitingIcon, kIcon, false),
                              {.at = place, .tag = app});
        icon->delegate = this;
        // A row may come into sight while the grid is disabled, after setEnabled has gone through
        // the cells.
        icon->setEnabled(isEnabled());
        cell.add(Label::create(item.AppName, kName), {.at = place + kNameOffset, .anchor = anchor::kTop})
            ->fitToWidth(kNameWidth);
    }
}

// The icons go with their row, and their downloads with them.
void AppGrid::cellWillRecycle(Node& cell) {
    cell.removeAllChildren();
}

void AppGrid::onVQButtonImageDownTouchEvent(Button& sender, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    VQUtils::playEffect(sound::kMenuClick);
    VQEnvironment::getInstance()->JniShowAndroidMarket(AppsInfo::AppsList.at(sender.tag()).PackageName);
}
