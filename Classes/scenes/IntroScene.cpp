/*
 * Runs the start-up as a chain. initStart() sends the first of seven requests, and each success
 * handler sends the next, until the last one creates the preloader and update() takes over. When
 * the files are loaded, either the update alert or the lobby follows. A failed request breaks the
 * chain at fail(), whose alert starts it again from the first request or quits.
 */
#include "scenes/IntroScene.h"

#include "engine/scene/Director.h"
#include "framework/AppManager.h"
#include "framework/Spinner.h"
#include "network/MemberInfo.h"
#include "scenes/MainScene.h"

using namespace engine;

namespace {
/// The bar counts each request as a step, though it only starts to move with the files.
constexpr int kRequests = 7;
constexpr int kFailureAlert = 0;
constexpr int kUpdateAlert = 1;
}  // namespace

Scene* IntroScene::createScene() {
    return Scene::with(make<IntroScene>(), TAG_INTRO_SCENE);
}

void IntroScene::init() {
    add(Sprite::create("images/intro.png"), {.at = screen::centre()});
    spinner_ = Spinner::addTo(*this);
    progressBar_ = add(make<ProgressBar>("images/progress_loading_img.png"), {.anchor = anchor::kBottomLeft});
    progressBar_->setScale({screen::width(), 1});
    environment_.JniAndroid_M_Authority();
}

void IntroScene::initStart() {
    // Clears what an earlier attempt left behind, as a retry goes through the whole chain again.
    setUpdating(false);
    progressBar_->setPercentage(0);
    spinner_->setVisible(true);
    // If the host cannot be set up, no request is sent.
    if (!environment_.JniAndroidInit()) return fail();
    appsNum_.execute();
}

void IntroScene::onSp_A_AppsNumSuccess() {
    apps_.execute(environment_.getPackageName());
}

void IntroScene::onSp_A_AppsSuccess() {
    memberInfo_.execute(environment_.getMemberID());
}

void IntroScene::onSp_A_MorvaneMemberInfoSuccess() {
    info_.execute();
}

void IntroScene::onSp_A_MorvaneInfoSuccess() {
    start_.execute(environment_.getPackageName());
}

void IntroScene::onSp_A_StartSuccess() {
    ads_.execute(environment_.getPackageName());
}

void IntroScene::onSp_A_AppsADSSuccess() {
    adsDialog_.execute(environment_.getPackageName());
}

void IntroScene::onSp_A_AppsADSDialogSuccess() {
    // emplace() destroys the preloader of an earlier attempt, so its steps are counted from zero
    // again.
    preloader_.emplace([this](int done) {
        // The requests count as done: were totalSteps() 43, the bar would stand at 100 * 7 / 50 =
        // 14 before the first step.
        progressBar_->setPercentage(100 * (kRequests + done) / (kRequests + Preloader::totalSteps()));
    });
    if (!preloader_->loadSound()) fail();
    preloader_->loadImages();
    setUpdating(true);
}

void IntroScene::update(float) {
    // One call per frame, until the preloader reports that it is done.
    preloader_->loadPlist();
    if (!preloader_->isDone()) return;
    // Stops the updates first, or the next frame would raise the alert or open the lobby once
    // more.
    setUpdating(false);
    if (!directUpdateCheck()) callMainScene();
}

void IntroScene::fail() {
    spinner_->setVisible(false);
    environment_.showAlertView(
        "오류", "내 정보를 가져오는데 실패 하였습니다.\n인터넷 연결을 확인해 주세요.\n재시도 하시겠습니까?",
        "재시도", "종료", kFailureAlert, this);
}

bool IntroScene::directUpdateCheck() {
    // Both must hold: the server insists on updates, and this app is older than App_Version.
    if (MemberInfo::IsUpdateDirect == 0 || !environment_.isOlderThan(MemberInfo::App_Version)) return false;
    spinner_->setVisible(false);
    environment_.showAlertView("업데이트", "최신버전으로 업데이트 해주세요.\n업데이트 후 이용이 가능합니다.",
                               "업데이트", "취소", kUpdateAlert, this);
    return true;
}

void IntroScene::callMainScene() {
    environment_.setCurSceneScreen(SCREEN_LOBBY_MAIN);
    Director::instance().replaceScene(MainScene::createScene());
}

void IntroScene::onVQEnvironmentAlertDone(int tag) {
    // Both alerts arrive here. The failure alert means a retry; the update alert opens the app's
    // market page and quits.
    if (tag == kFailureAlert) return initStart();
    environment_.JniShowAndroidMarket(environment_.getPackageName());
    environment_.exit();
}

// Declining quits the game, whichever alert it was.
void IntroScene::onVQEnvironmentAlertCancel(int) {
    environment_.exit();
}
