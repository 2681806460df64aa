/*
 * Drives the whole game through the Driver and throws std::runtime_error as soon as a check fails.
 * takeAll sets the order of the legs, and each leg starts from the screen where the one before it
 * stopped. Within a leg the pattern is to tap, wait for a screen or a text, then pass a named
 * sight to the camera. The stages themselves are played by their playbooks. escape keeps the old
 * best time, the old coins and the run's time in members, and requireTheRunsTime reads them once
 * the ranking is back.
 */
#include "tests/support/Tour.h"

#include <cxxabi.h>

#include <thread>

#include "engine/ui/EditBox.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "scenes/Intro.h"
#include "scenes/MainScene.h"
#include "scenes/RankingScene.h"
#include "scenes/StoreScene.h"
#include "stages/Finale.h"
#include "stages/Stage_ending.h"
#include "tests/support/Playbook.h"

using namespace engine;

namespace {

constexpr auto kNext = "images/main/profile_next_btn_n.png";
constexpr auto kCloseAd = "images/notice_image_dialog_close_btn_n.png";
/// When a stage is photographed: once it has opened, and twice more if it lasts.
constexpr int kStageShotFrames[] = {20, 150, 450};
/// What a finale banks. The coins that lie on the way come to fewer.
constexpr int kFinaleCoins = 10;

// The caller builds the message before the condition is looked at, so it must be possible to build
// it on success too.
void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

std::string nameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, so the pointer has to release it with
    // std::free and not with delete.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

}  // namespace

Tour::Tour(Driver& game, Plan plan, Camera camera)
    : game_(game), plan_(std::move(plan)), camera_(std::move(camera)) {}

void Tour::takeAll() {
    arrive();
    enrol();
    escape();
    shop();
    fail();
}

std::string Tour::screenName(const Driver& game) {
    const Node* layer = game.screen<Node>();
    // Dereferencing inside typeid gives the class of the actual object, not Node. With no screen
    // in front the name is empty.
    return layer ? nameOf(typeid(*layer)) : "";
}

template <class Screen>
void Tour::await(Seconds limit) {
    // Being the right class is not enough: the fade must also be over, or the wait goes on until
    // the limit.
    const bool arrived =
        game_.waitUntil([this] { return game_.screen<Screen>() && !game_.director().isFading(); }, limit);
    require(arrived, fmt::format("{} does not lead to {}", screenName(game_), nameOf(typeid(Screen))));
}

void Tour::see(const std::string& sight) {
    game_.wait(0.7s);
    camera_(sight);
}

void Tour::answer(const std::string& question, const std::string& button) {
    require(game_.waitForText(question), "nothing says \"" + question + '"');
    game_.tapText(button);
    // Lets the game act on the tap before the caller looks for the next text, as buyCoins does
    // with two questions in a row.
    game_.step();
}

void Tour::arrive() {
    game_.step();
    camera_("loading");
    // No limit in frames: the sounds load in real time, which the simulated clock does not wait for.
    while (!game_.screen<MainScene>()) {
        // The loop has no limit, so this check is what ends it when loading stops at an alert.
        require(game_.director().overlay().children().empty(), "the loading scene shows an alert");
        game_.step();
        std::this_thread::yield();
    }
    closeStartPopups();
    see("lobby");
}

void Tour::closeStartPopups() {
    game_.wait(0.2s);
    // Several popups may be stacked, so each back press is followed by a fresh look at the
    // overlay.
    while (!game_.director().overlay().children().empty()) {
        see("notice");
        game_.back();
    }
    if (game_.shows(kCloseAd)) {
        see("image-ad");
        game_.tap(kCloseAd);
    }
    if (game_.showsText("닫기")) {
        see("dialog-ad");
        game_.tapText("닫기");
    }
}

void Tour::enrol() {
    game_.tap("main_play_n.png");
    const bool isNew = MemberInfo::nickName.empty();
    if (isNew) {
        // On somebody else's server the plain name may be taken.
        const std::string suffix = game_.serverUrl().empty() ? game_.host().getMemberID().substr(0, 5) : "";
        game_.tap(game_.all<EditBox>().at(0));
        // An empty server URL adds the first five characters of the member ID: abcdef12 gives
        // 탈옥왕abcde. Otherwise the plain name is typed.
        game_.type("탈옥왕" + suffix);
        game_.press(Key::Enter);
    }
    if (MemberInfo::characterSpeed != plan_.speed)
        game_.tap(fmt::format("images/main/main_speed_{}_off.png", plan_.speed));
    see("profile");
    game_.tap("profile_config_btn_n.png");
    see("settings");
    game_.back();
    leaveProfile();
}

void Tour::leaveProfile() {
    // Must be read before the tap, because registering may fill in the nickname.
    const bool isNew = MemberInfo::nickName.empty();
    game_.tap(kNext);
    if (isNew) {
        see("nickname-alert");
        answer("현재 닉네임으로 등록", "예");
    }
    // This popup is optional: if it does not come within half a second, the way goes on without
    // it.
    if (game_.waitForText("속도 조절 이란", 0.5s)) {
        see("speed-popup");
        game_.tapText("확인");
    }
    await<RankingScene>();
    see("ranking-before");
}

void Tour::escape() {
    // Both values must be kept before the run, which may change them.
    earlierBest_ = MemberInfo::clearTime;
    earlierCoins_ = MemberInfo::coin;
    game_.tap(kNext);
    if (game_.screen<Intro>()) {
        game_.wait(14s);
        see("story");
    }
    await<VQCCLayer>(30s);
    while (!game_.screen<Finale>()) winStage();

    // Counts from the first stage's start to the finale's appearance, and is taken before see
    // waits, so the ending does not add to it.
    runTime_ = VQUtils::getCurrentTimeInMilli() - VQEnvironment::getInstance()->StageStartTime.front();
    see(screenName(game_));
    leaveEnding();
}

void Tour::leaveEnding() {
    await<Stage_ending>(30s);
    see("ending-story");
    require(game_.waitFor("images/game/end/end_re_n.png", 60s), "the ending offers no way back");
    see("ending");
    game_.tap("images/game/end/end_re_n.png");
    await<RankingScene>();
    see("ranking-after");
    requireTheRunsTime();
}

void Tour::requireTheRunsTime() {
    // An earlier best of 0 means there is none. With 90000 before and a run of 80000 the ranking
    // must show 80000; with 70000 before, it must still show 70000.
    const std::string best =
        VQUtils::clearTimeString(earlierBest_ > 0 ? std::min(earlierBest_, runTime_) : runTime_);
    const Label* shown = game_.label(best);
    // The label's whole text must match, so a longer text that merely contains the time does not
    // pass.
    require(shown && shown->text() == best, "the ranking does not show the time " + best);
    require(MemberInfo::coin >= earlierCoins_ + kFinaleCoins, "the run banked no coins for its finale");
}

void Tour::winStage() {
    const std::string stage = screenName(game_);
    // Stage 22 has a playbook for each branch, so "Stage22" with the branch "ship" looks up
    // "Stage22_ship".
    const Playbook& playbook = Playbook::of(stage == "Stage22" ? stage + "_" + plan_.branch : stage);
    game_.waitUntil([this] { return !game_.director().isFading(); });

    const auto earlier = game_.afterFrame;
    game_.afterFrame = [&, frame = 0]() mutable {
        if (earlier) earlier();
        // The count goes up on each frame, whatever is in front. A stage that is over by frame 150
        // gets just the first picture.
        if (std::ranges::count(kStageShotFrames, ++frame) && screenName(game_) == stage) camera_(stage);
    };
    const bool won = playbook.playToWin(game_);
    // The hook refers to locals of this call, so the earlier one is put back before require can
    // throw.
    game_.afterFrame = earlier;
    require(won, stage + " was not won");
}

void Tour::shop() {
    game_.back();
    game_.tap("store_btn_n.png");
    await<StoreScene>();
    see("store");
    game_.tap("store_who_am_i_btn_n.png");
    see("who-am-i");
    game_.back();

    game_.tap("store_coin_free_charge_n.png");
    see("free-coins");
    game_.tap("images/vqoffer/offer_vqoffer_btn_n.png");
    see("offerwall");
    game_.tap("images/vqoffer/vqoffer_close_btn_n.png");
    game_.back();

    game_.tap("store_coin_charge_n.png");
    see("coin-shop");
    buyCoins();
    dress();
}

void Tour::buyCoins() {
    game_.tap("shop_4_btn_n.png");
    see("purchase");
    answer("코인 팩을 구매할까요", "확인");
    answer("결제완료", "확인");
    game_.wait(1s);
    game_.back();
}

void Tour::dress() {
    // A 0 marks a costume not yet owned. The number of draws is not fixed, and with no 0 left he
    // goes straight on to wearing one.
    while (std::ranges::count(MemberInfo::buyCharList, 0) > 0) {
        game_.tap("store_use_btn_n.png");
        answer("옷뽑기를 시작합니다", "시작");
        game_.wait(0.3s);
    }
    game_.tap("ranking_char_5.png");
    see("store-full");
}

void Tour::fail() {
    for (const Playbook& playbook : Playbook::all()) {
        for (const Playbook::Loss& loss : playbook.losses) {
            // Opening the stage anew for each loss keeps one loss from affecting the next. A
            // playbook without losses is passed over.
            playbook.open(game_, plan_.speed, loss.hasKey);
            require(Playbook::playToLose(game_, loss), playbook.name + " does not end in " + loss.picture);
            see("fail-" + playbook.name + "-" + loss.picture);
        }
    }
    game_.back();
    see("stop-alert");
    game_.tapText("확인");
    await<RankingScene>();
}
