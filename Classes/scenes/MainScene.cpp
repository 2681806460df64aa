/*
 * Runs the lobby. A wall with the grid of apps stays in place while the title and profile panels
 * take turns above it, and setCurSceneScreen() records which one shows. Popups and alerts disable
 * the buttons below them, and each way back enables them again. From the profile panel,
 * nextCallBack() checks the nickname, has a new one confirmed and registered, and next() opens the
 * ranking, the first time by way of an explanation.
 */
#include "scenes/MainScene.h"

#include <fmt/core.h>

#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "framework/AppManager.h"
#include "framework/ScreenDispatch.h"
#include "framework/Sounds.h"
#include "framework/Spinner.h"
#include "framework/VQUtils.h"
#include "network/MemberInfo.h"
#include "scenes/ForbiddenWords.h"
#include "scenes/StoreScene.h"
#include "scenes/lobby/AppGrid.h"
#include "scenes/lobby/MusicPopup.h"
#include "scenes/lobby/ProfilePanel.h"
#include "scenes/lobby/TitlePanel.h"

using namespace engine;

namespace {

constexpr int kWallZ = 10;
constexpr int kMusicPopupZ = 1000;
constexpr Vec2 kGridCorner{0, 100};
/// The stone of the wall's ledge hangs this far over the grid's top.
constexpr float kLedgeOverGrid = 10;
constexpr int ALERT_NICK_FIRST = 1;
// The two tags matter only on cancelling, where a declined change must restore the old name.
constexpr int ALERT_NICK_CHANGE = 2;
constexpr auto kSpeedExplainedKey = "UDKey_CharacterSpeedInfo";

/// What to tell a player who may not have this nickname, or null.
const char* objectionTo(const std::string& nickname) {
    // The order of the tests decides the message: a name with both a forbidden word and a space is
    // told about the word.
    if (nickname.empty()) return "이름을 입력해 주세요.";
    if (containsForbiddenWord(nickname)) return "비속어 및 금칙어가 포함되어 있습니다.";
    if (nickname.find_first_of(" \t\n\v\f\r") != nickname.npos) return "공백 없이 입력해 주세요.";
    return nullptr;
}

const char* refusalText(int code) {
    // Fits only the nickname request: kNickNameTaken shares the value -100 with
    // kTooFewCoinsToContinue.
    switch (code) {
        case ResultCode::kTooFewCoins: return "코인이 부족합니다. 코인 충전후 재시도 해주세요.";
        case ResultCode::kNickNameTaken: return "등록된 닉네임 입니다.";
        // Takes in kNoReply as well as any refusal without a text of its own.
        default: return kNetworkErrorText;
    }
}

}  // namespace

Scene* MainScene::createScene() {
    return Scene::with(make<MainScene>(), TAG_MAIN_SCENE);
}

void MainScene::init() {
    environment_.IsSoundReady = true;
    spinner_ = Spinner::addTo(*this);

    const Node* wall = add(Sprite::create("main_bottom_bg.png"),
                           {.at = Vec2{screen::width() / 2, 0}, .anchor = anchor::kBottom, .z = kWallZ});
    appsGrid_ = add(make<AppGrid>(), {.at = kGridCorner, .z = kWallZ});
    // Hangs from the wall's upper edge, one layer above the wall and the grid, so that the ledge
    // covers the grid's top.
    const Placement onWall{.at = Vec2{wall->x(), wall->height()}, .anchor = anchor::kTop, .z = kWallZ + 1};
    add(Sprite::create("main_bottom_top_img.png"), onWall);
    appsGrid_->setScrollBarHiddenTop(kLedgeOverGrid);
    // Posters fill the wall when there are no apps to show.
    if (appsGrid_->isEmpty()) add(Sprite::create("main_bottom_posters.png"), onWall);

    // Both panels are built once, and showMain() and showProfile() only switch which is visible.
    titlePanel_ = add(make<TitlePanel>(wall->height(), [this] { showProfile(); }));
    profilePanel_ = add(make<ProfilePanel>(wall->height(), ProfilePanel::Buttons{
                                                               .back = [this] { showMain(); },
                                                               .settings = [this] { showConfig(); },
                                                               .store = [this] { storeCallBack(); },
                                                               .next = [this] { nextCallBack(); },
                                                           }));
    // The scene before this one chose the panel: BackToLobbyLayer asks for the profile, IntroScene
    // for the title.
    environment_.getCurSceneScreen() == SCREEN_LOBBY_PROFILE ? showProfile() : showMain();

    // exchange() raises the flag and returns its old value, so a lobby opened later with the flag
    // still up stops here, without the start popup.
    if (std::exchange(environment_.IsShowStartPopup, true)) return;
    buttonDisable();
    startPopup_ = add(make<Start>(static_cast<StartDelegate&>(*this)), {.z = kTopmost});
    startPopup_->start();
}

void MainScene::onStartFullADSClose() {
    // Only the full-screen ads have closed; the buttons stay disabled until onStartClose().
    environment_.JniShowAdBanner(true);
}

void MainScene::onStartClose() {
    startPopup_ = nullptr;
    buttonEnable();
    // Ends on the title panel, whichever panel init() had chosen.
    showMain();
}

void MainScene::showMain() {
    environment_.setCurSceneScreen(SCREEN_LOBBY_MAIN);
    titlePanel_->setVisible(true);
    profilePanel_->setVisible(false);
}

void MainScene::showProfile() {
    environment_.setCurSceneScreen(SCREEN_LOBBY_PROFILE);
    titlePanel_->setVisible(false);
    profilePanel_->setVisible(true);
}

void MainScene::enableButtons(bool enabled) {
    // Leaves out the music popup, which has enableConfigButtons() for itself, so the lobby can be
    // disabled beneath it.
    appsGrid_->setEnabled(enabled);
    titlePanel_->setEnabled(enabled);
    profilePanel_->setEnabled(enabled);
}

void MainScene::showConfig() {
    environment_.setCurSceneScreen(SCREEN_LOBBY_CONFIG);
    // With the lobby disabled, the settings button cannot open a second popup over the first.
    buttonDisable();
    musicPopup_ = add(make<MusicPopup>([this] { configCloseCallBack(); }), {.z = kMusicPopupZ});
}

void MainScene::enableConfigButtons(bool enabled) {
    // The popup exists only between showConfig() and configCloseCallBack().
    if (musicPopup_) musicPopup_->setEnabled(enabled);
}

void MainScene::configCloseCallBack() {
    // A repeated close finds the pointer already null and does nothing, not even the click sound.
    if (!musicPopup_) return;
    VQUtils::playEffect(sound::kMenuClick);
    // Clears the member before the popup is removed, so no later call can reach it through
    // musicPopup_.
    std::exchange(musicPopup_, nullptr)->removeFromParent();
    buttonEnable();
    // Settings are opened from the profile panel, so closing returns there and replaces
    // SCREEN_LOBBY_CONFIG as the recorded screen.
    showProfile();
}

void MainScene::storeCallBack() {
    Director::instance().replaceScene(StoreScene::createScene());
}

void MainScene::nextCallBack() {
    const std::string nickname = profilePanel_->nickname();
    // Returns before the buttons are disabled, so the player can correct the name right away.
    if (const char* objection = objectionTo(nickname)) return VQUtils::showToast(objection);
    profilePanel_->savePrisonerName();
    // Disabled for the alert and the request that may follow. Cancelling or a failure enables the
    // buttons again.
    buttonDisable();
    // An unchanged nickname needs neither an alert nor a request.
    nickname == MemberInfo::nickName ? next() : nickUpdateAlert();
}

void MainScene::nickUpdateAlert() {
    const int price = MemberInfo::NickNameChangeCoin;
    // No registered name yet means that this one is free; the price shown is for later changes.
    if (MemberInfo::nickName.empty()) {
        environment_.showAlertView(
            "-최초 등록 무료-",
            fmt::format("현재 닉네임으로 등록 하시겠습니까?\n(닉네임 변경시 : {}coin)", price), "예", "취소",
            ALERT_NICK_FIRST, this);
    } else {
        environment_.showAlertView("닉네임 변경",
                                   fmt::format("비용 : {}coin\n현재 닉네임으로 변경 하시겠습니까?", price),
                                   "예", "취소", ALERT_NICK_CHANGE, this);
    }
}

void MainScene::onVQEnvironmentAlertCancel(int tag) {
    // Puts the registered name back. After a declined first registration there is none, so the
    // typed text stays.
    if (tag == ALERT_NICK_CHANGE) profilePanel_->setNickname(MemberInfo::nickName);
    buttonEnable();
}

// The tag is ignored, as a first registration and a change send the same request.
void MainScene::onVQEnvironmentAlertDone(int) {
    spinner_->setVisible(true);
    registration_.execute(environment_.getMemberID(), profilePanel_->nickname());
}

void MainScene::onSp_A_MorvaneNickNameFail(int code) {
    spinner_->setVisible(false);
    // Lets the player edit the name and try again.
    buttonEnable();
    VQUtils::showToast(refusalText(code));
}

void MainScene::onSp_A_MorvaneNickNameSuccess() {
    spinner_->setVisible(false);
    // The buttons stay disabled, since the way on leads out of the lobby.
    next();
}

void MainScene::next() {
    Preferences& preferences = Preferences::instance();
    if (preferences.getBool(kSpeedExplainedKey)) return ScreenDispatch::openRanking();
    // Saved before the popup opens, so the explanation is not shown again even if the player quits
    // while reading it.
    preferences.setBool(kSpeedExplainedKey, true);
    preferences.flush();
    add(VQPopup::create(), {.z = kTopmost})
        ->show("속도 조절 이란",
               "속도 조절을 하면 캐릭터와 경찰의 속도가 바뀌게 됩니다. 원하시는 속도를 선택하여 감옥을 탈출 "
               "하세요!\n"
               "빠른 속도를 선택하면 랭킹 등수를 더욱 높일 수 있습니다.",
               "확인", this, 0);
}

void MainScene::onVQPopupDone(int) {
    // Goes where next() goes directly once the explanation has been shown.
    ScreenDispatch::openRanking();
}
