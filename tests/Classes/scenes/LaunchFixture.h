#pragma once

#include "engine/ui/EditBox.h"
#include "network/StartProcedures.h"
#include "scenes/MainScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedPeer.h"

/// A test of what lies between the launch and the ranking.
class LaunchFixture : public GameTest {
protected:
    static constexpr auto kSampleCatalog = MORVANE_FIXTURES "/catalog.json";
    static constexpr auto kPlay = "main_play_n.png";
    /// The simulated clock does not wait for the sounds' worker, which a busy machine may hold up.
    static constexpr Seconds kLongestLoading = 1h;

    /// Sits through the loading scene.
    bool reachesLobby() {
        return game.waitUntil([&] { return game.screen<MainScene>() || game.showsText("재시도"); },
                              kLongestLoading) &&
               game.screen<MainScene>();
    }

    /// Launches again and skips to the lobby. `amend` may change what the server said.
    void openLobby(
        const desktop::Options& options = {}, const std::function<void()>& amend = [] {}) {
        game.restart(options);
        game.open([&] {
            Sp_A_AppsNum count;
            Sp_A_Apps apps;
            Sp_A_Start start;
            Sp_A_AppsADS ads;
            Sp_A_AppsADSDialog dialogAds;
            count.execute();
            apps.execute(options.packageName);
            start.execute(options.packageName);
            ads.execute(options.packageName);
            dialogAds.execute(options.packageName);
            deliverReplies();
            amend();
            return MainScene::createScene();
        });
        game.step();
    }

    /// Presses a dialog's button, and lets the answer and any request that follows it arrive.
    void answer(const std::string& button) {
        game.tapText(button);
        game.wait(0.1s);
    }

    static ScreenCode screenCode() { return VQEnvironment::getInstance()->getCurSceneScreen(); }
};
