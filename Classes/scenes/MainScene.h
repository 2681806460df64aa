#pragma once

#include "framework/VQPopup.h"
#include "network/MemberProcedures.h"
#include "scenes/Start.h"
#include "scenes/VQCCMainLayer.h"

class AppGrid;
class MusicPopup;
class ProfilePanel;
class TitlePanel;

/// The lobby. The title and the player's profile take turns above the grid of other apps, and the way on to
/// the ranking leads through registering a nickname.
class MainScene final : public VQCCMainLayer,
                        VQEnvironmentAlertDelegate,
                        StartDelegate,
                        Sp_A_MorvaneNickNameDelegate,
                        VQPopupDelegate {
public:
    /// It opens on the profile if the screen code is SCREEN_LOBBY_PROFILE, else on the title.
    static engine::Scene* createScene();

    void showMain();
    void showProfile();
    void configCloseCallBack();

    void buttonEnable() { enableButtons(true); }
    void buttonDisable() { enableButtons(false); }
    void enableButtons(bool enabled);
    // Those of the music popup, if it is open.
    void buttonEnableConfig() { enableConfigButtons(true); }
    void buttonDisableConfig() { enableConfigButtons(false); }

    /// Null unless the popups of the launch are up.
    Start* startPopup() const { return startPopup_; }

private:
    void init() override;
    void showConfig();
    void enableConfigButtons(bool enabled);
    void storeCallBack();

    void onStartFullADSClose() override;
    void onStartClose() override;

    // From the next button to the ranking, in order.
    void nextCallBack();
    void nickUpdateAlert();
    void onVQEnvironmentAlertCancel(int tag) override;
    void onVQEnvironmentAlertDone(int tag) override;
    void onSp_A_MorvaneNickNameFail(int code) override;
    void onSp_A_MorvaneNickNameSuccess() override;
    void next();
    void onVQPopupDone(int tag) override;

    VQEnvironment& environment_ = *VQEnvironment::getInstance();
    TitlePanel* titlePanel_ = nullptr;
    ProfilePanel* profilePanel_ = nullptr;
    AppGrid* appsGrid_ = nullptr;
    MusicPopup* musicPopup_ = nullptr;
    Start* startPopup_ = nullptr;
    engine::Node* spinner_ = nullptr;
    Sp_A_MorvaneNickName registration_{this};
};
