/*
 * Replaces the current scene with the lobby.
 */
#include "scenes/BackToLobbyLayer.h"

#include "engine/scene/Director.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "scenes/MainScene.h"

using namespace engine;

void BackToLobbyLayer::backCallBack() {
    VQUtils::playEffect(sound::kMenuClick);
    // Must come before createScene(), since MainScene::init() reads it to choose between the title
    // and the profile panel.
    VQEnvironment::getInstance()->setCurSceneScreen(SCREEN_LOBBY_PROFILE);
    Director::instance().replaceScene(MainScene::createScene());
}
