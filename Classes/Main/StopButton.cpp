#include "Main/StopButton.h"

#include "engine/scene/Director.h"
#include "framework/AppManager.h"
#include "framework/ScreenDispatch.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"

using namespace engine;

StopButton::StopButton(VQEnvironmentAlertDelegate& screen)
    : MenuItem(Sprite::create("images/game_stop_btn_n.png"), Sprite::create("images/game_stop_btn_s.png"),
               [this] { ask(); }),
      screen_(screen) {
    setAnchor(anchor::kTopLeft);
    setPosition({10, screen::height() - 50});
    setOpacity(150);
}

void StopButton::ask() {
    VQUtils::playEffect(sound::kButtonClick);
    VQEnvironment::getInstance()->showAlertView("", "랭킹 화면으로 돌아가시겠습니까?", "확인", "취소", kAlert,
                                                &screen_);
    Director::instance().setPaused(true);
    setEnabled(false);
    asking_ = true;
}

void StopButton::resume() {
    Director::instance().setPaused(false);
    setEnabled(true);
    asking_ = false;
}

void StopButton::giveUp() {
    resume();
    returnToRanking();
}

void StopButton::onExit() {
    // The alert's answer will find nobody here, so the next scene must not be left paused.
    if (asking_) resume();
}

void returnToRanking() {
    // One more frame is due before the ranking opens, and nothing in it may start a sound or another stage.
    Director::instance().runningScene()->walk([](Node& node) {
        node.stopAllActions();
        node.setUpdating(false);
        node.schedule(nullptr);
    });
    VQUtils::stopBackgroundMusic();
    VQUtils::stopAllEffects();
    ScreenDispatch::openRanking();
}
