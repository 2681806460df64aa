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
constexpr float kBelowLastRow = 55;
constexpr Size kWaitingIcon{72, 72};
constexpr Size kIcon{58, 58};
constexpr Vec2 kNameOffset{0, -31};
const TextStyle kName{.size = 14, .color = kBlack, .align = Align::Centre};

float columnOf(int app) {
    return screen::left() + 68 + 114 * (app % kColumns);
}

/// Measured down from the top of the content.
float depthOf(int app) {
    return 49 + 110 * (app / kColumns);
}

}  // namespace

AppGrid::AppGrid() : ScrollView({screen::width(), kHeight}) {
    setScrollBar(4, 2, kWhite.withAlpha(200));
    const int count = std::min<int>(AppsInfo::AppsNum, AppsInfo::AppsList.size());
    if (count > 0) setContentHeight(depthOf(count - 1) + kBelowLastRow);
    for (int i = 0; i < count; ++i) {
        const AppsInfoItem& app = AppsInfo::AppsList[i];
        const Vec2 place{columnOf(i), content().height() - depthOf(i)};
        auto* icon = content().add(VQButtonImageDown::create(app.AppIconUrl, kWaitingIcon, kIcon, false),
                                   {.at = place});
        icon->delegate = this;
        icons_.push_back(icon);
        content().add(Label::create(app.AppName, kName), {.at = place + kNameOffset, .anchor = anchor::kTop});
    }
}

void AppGrid::setEnabled(bool enabled) {
    ScrollView::setEnabled(enabled);
    for (Button* icon : icons_) icon->setEnabled(enabled);
}

void AppGrid::onVQButtonImageDownTouchEvent(Button& sender, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    VQUtils::playEffect(sound::kMenuClick);
    const auto app = std::ranges::find(icons_, &sender) - icons_.begin();
    VQEnvironment::getInstance()->JniShowAndroidMarket(AppsInfo::AppsList[app].PackageName);
}
