#include "bench/ListWalk.h"

#include "bench/Samples.h"
#include "engine/ui/ScrollView.h"
#include "network/AppsInfo.h"
#include "network/VQOfferwallInfo.h"
#include "scenes/MainScene.h"
#include "scenes/StoreScene.h"
#include "tests/support/Tour.h"

using namespace engine;

namespace {

/// A quick flick: the finger crosses the screen in a frame.
constexpr Seconds kFlick = Seconds(Director::kFrameSeconds);
/// Where a flick starts above the list's lower edge, and ends below the screen's upper one.
constexpr float kFlickInset = 10;
/// Long enough for a list to come to rest after it has bounced off its end.
constexpr Seconds kSettle = 1.5s;
/// A list is at its end within this much.
constexpr float kEndSlack = 0.5f;
constexpr Seconds kReplyLimit = 30s;

void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

ScrollView* listAround(const Node& node) {
    for (Node* up = node.parent(); up; up = up->parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(up)) return list;
    }
    return nullptr;
}

Rect inScene(const Node& node) {
    return node.toScene().bounds({{}, node.size()});
}

/// The list in which a row that begins with this name is in sight, or null; only in `list` if one is given.
ScrollView* listShowing(const Driver& game, const std::string& name, const ScrollView* list = nullptr) {
    for (Label* label : game.all<Label>()) {
        if (label->text() != name && !label->text().starts_with(name + ' ')) continue;
        ScrollView* around = listAround(*label);
        if (around && (!list || around == list) && inScene(*around).contains(Driver::middleOf(*label)))
            return around;
    }
    return nullptr;
}

/// Flicks the list that shows the first row until it rests at its end with the last row in sight.
void scrollToEnd(Driver& game, const std::string& what, const std::string& first, const std::string& last) {
    ScrollView* list = listShowing(game, first);
    require(list, what + " does not show its first row, " + first);
    const Rect area = inScene(*list);
    const Vec2 from{area.centre().x, area.minY() + kFlickInset};
    const Vec2 to{from.x, game.director().visibleSize().height - kFlickInset};
    for (;;) {
        const float before = list->offset();
        game.drag(from, to, kFlick);
        if (list->offset() >= -kEndSlack) break;
        require(list->offset() > before, what + " stops short of its last row");
    }
    game.wait(kSettle);
    require(list->offset() >= -kEndSlack && listShowing(game, last, list),
            what + " ends without its last row, " + last + ", in sight");
}

void tapWhenShown(Driver& game, const std::string& picture) {
    require(game.waitFor(picture), picture + " does not come");
    game.tap(picture);
}

}  // namespace

ListFrames walkTheLists(Driver& game) {
    ListFrames longest;
    bool inOfferwall = false;
    std::size_t appsHeard = 0;
    game.afterFrame = [&] {
        const double cost = Milliseconds(game.frameCost).count();
        const std::size_t apps = AppsInfo::AppsList.size();
        if (apps != std::exchange(appsHeard, apps)) longest.appsArrival = std::max(longest.appsArrival, cost);
        if (game.screen<MainScene>()) longest.lobby = std::max(longest.lobby, cost);
        if (inOfferwall) longest.offerwall = std::max(longest.offerwall, cost);
    };

    Tour(game, {}).arrive();
    const int apps = std::min<int>(AppsInfo::AppsNum, AppsInfo::AppsList.size());
    require(apps > 0, "the lobby has no apps");
    scrollToEnd(game, "the lobby's app grid", AppsInfo::AppsList.front().AppName,
                AppsInfo::AppsList[apps - 1].AppName);

    game.tap("main_play_n.png");
    tapWhenShown(game, "store_btn_n.png");
    require(game.waitUntil([&] { return game.screen<StoreScene>() && !game.director().isFading(); }),
            "the store does not open");
    tapWhenShown(game, "store_coin_free_charge_n.png");
    inOfferwall = true;
    tapWhenShown(game, "images/vqoffer/offer_vqoffer_btn_n.png");
    const auto& offers = VQOfferwallInfo::VQOfferwallInfoList;
    require(game.waitUntil([&] { return !offers.empty() && listShowing(game, offers.front().Title); },
                           kReplyLimit),
            "the offerwall shows no offers");
    scrollToEnd(game, "the offerwall", offers.front().Title, offers.back().Title);
    game.afterFrame = nullptr;
    return longest;
}
