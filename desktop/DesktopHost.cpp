/*
 * Answers the game's requests to its host with dialogs, the desktop's link opener and values from
 * the options. Results go back through the NativeJni functions, either from a dialog's answer or
 * as a job posted to the Director's hostAnswers, so they arrive after the request has returned.
 * Offers, purchases and install checks share one helper that adds the simulation note and a cancel
 * button, and they grant coins only when the player confirms.
 */
#include "desktop/DesktopHost.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "desktop/Dialog.h"
#include "desktop/MemberId.h"
#include "engine/scene/Director.h"
#include "framework/NativeEntryPoints.h"

using engine::Director;

namespace desktop {
namespace {

constexpr int kOfferCoins = 10;
constexpr auto kSimulationNote = "\n\n실제가 아닌 시뮬레이션이며,\n요금은 청구되지 않습니다.";

void simulate(const std::string& title, const std::string& question, Dialog::Answer answer) {
    Dialog::show({.title = title, .message = question + kSimulationNote, .cancel = "취소"},
                 std::move(answer));
}

}  // namespace

DesktopHost::DesktopHost(Options options)
    : options_(std::move(options)), memberId_(loadMemberId(options_.dataDir)) {}

void DesktopHost::requestPermissions() {
    // Posted rather than called, so the engine start does not run inside the game's own request.
    Director::instance().hostAnswers().post(NativeJniEngineStart);
}

void DesktopHost::exitApp() {
    Director::instance().end();
}

void DesktopHost::showAlert(const std::string& title, const std::string& message,
                            const std::string& firstButton, const std::string& secondButton, int tag) {
    Dialog::show({title, message, firstButton, secondButton}, [tag](bool confirmed) {
        // The tag goes back unchanged to tell alerts apart. The back key arrives here as a cancel,
        // even for an alert with one button.
        confirmed ? NativeJniAlertDialogDone(tag) : NativeJniAlertDialogCancel(tag);
    });
}

void DesktopHost::showOffer(Offer offer) {
    const bool video = offer == Offer::RewardedVideo;
    const std::string name = video ? "동영상 광고" : "무료 충전소";
    const auto question =
        fmt::format("{} {}코인을 받을까요?", video ? "동영상을 보고" : "미션을 마치고", kOfferCoins);
    // The name is captured by value because the answer runs after this method has returned.
    simulate(name, question, [name](bool earned) {
        if (earned) NativeJniOfferCoinUpdate(kOfferCoins, name);
    });
}

void DesktopHost::buyCoinPack(int pack) {
    simulate("코인 구매", "이 코인 팩을 구매할까요?", [pack](bool bought) {
        // A refusal is reported too, unlike in the offer and the install check, which stay silent.
        // On a purchase, pack 3 is credited as "coin_pack_3".
        if (!bought) return NativeJniInAppHideProgress();
        NativeJniInAppShowProgress();
        NativeJniInAppCoinUpdate(fmt::format("coin_pack_{}", pack));
    });
}

void DesktopHost::checkInstalled(const std::string& packageName) {
    simulate("설치 확인", packageName + "\n앱을 설치한 것으로 할까요?", [](bool installed) {
        if (installed) NativeJniInstallCheckCoinUpdate();
    });
}

void DesktopHost::showMarketPage(const std::string& packageName) {
    Dialog::show({"앱 마켓", packageName + "\n앱의 마켓 페이지입니다." + kSimulationNote});
}

void DesktopHost::openLink(const std::string& url) {
    const bool isWebLink = url.starts_with("http://") || url.starts_with("https://");
    // Another scheme is turned down before anything is started, and both kinds of failure end in
    // the same dialog.
    if (!isWebLink || !startBrowser(url)) Dialog::show({.message = "링크를 열 수 없습니다."});
}

void DesktopHost::showNoticePage() {
    if (options_.noticeUrl.empty()) return Dialog::show({"공지사항", "등록된 공지사항이 없습니다."});
    openLink(options_.noticeUrl);
}

bool DesktopHost::startBrowser(const std::string& url) {
    // The argument array needs writable strings, hence the copies. The link travels as one
    // argument, so an & in it needs no quoting here.
    std::string program = "xdg-open";
    std::string link = url;
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // Waiting for the child keeps it from staying behind as a zombie, and the detached thread
    // spares the game the wait. The exit status is dropped, so true means only that the program
    // was started.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace desktop
