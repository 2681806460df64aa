#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/VQEnvironment.h"
#include "network/MemberProcedures.h"
#include "network/StartProcedures.h"
#include "scenes/Preloader.h"

/// The title picture. Behind it the game asks the server for what it needs, one request after another, then
/// loads its files, and opens the lobby unless the server demands an update.
class IntroScene final : public engine::Layer,
                         VQEnvironmentAlertDelegate,
                         Sp_A_AppsNumDelegate,
                         Sp_A_AppsDelegate,
                         Sp_A_MorvaneMemberInfoDelegate,
                         Sp_A_MorvaneInfoDelegate,
                         Sp_A_StartDelegate,
                         Sp_A_AppsADSDelegate,
                         Sp_A_AppsADSDialogDelegate {
public:
    static engine::Scene* createScene();

    /// Begins once the host is ready, and begins again after a failure.
    void initStart();

private:
    void init() override;
    void update(float seconds) override;

    void onSp_A_AppsNumSuccess() override;
    void onSp_A_AppsSuccess() override;
    void onSp_A_MorvaneMemberInfoSuccess() override;
    void onSp_A_MorvaneInfoSuccess() override;
    void onSp_A_StartSuccess() override;
    void onSp_A_AppsADSSuccess() override;
    void onSp_A_AppsADSDialogSuccess() override;

    // A refusal is as much a dead end as no reply.
    void onSp_A_AppsNumFail(int) override { fail(); }
    void onSp_A_AppsFail(int) override { fail(); }
    void onSp_A_MorvaneMemberInfoFail(int) override { fail(); }
    void onSp_A_MorvaneInfoFail(int) override { fail(); }
    void onSp_A_StartFail(int) override { fail(); }
    void onSp_A_AppsADSFail(int) override { fail(); }
    void onSp_A_AppsADSDialogFail(int) override { fail(); }

    void fail();
    /// Returns whether it demanded an update.
    bool directUpdateCheck();
    void callMainScene();
    void onVQEnvironmentAlertDone(int tag) override;
    void onVQEnvironmentAlertCancel(int tag) override;

    VQEnvironment& environment_ = *VQEnvironment::getInstance();
    engine::Node* spinner_ = nullptr;
    engine::ProgressBar* progressBar_ = nullptr;

    Sp_A_AppsNum appsNum_{this};
    Sp_A_Apps apps_{this};
    Sp_A_MorvaneMemberInfo memberInfo_{this};
    Sp_A_MorvaneInfo info_{this};
    Sp_A_Start start_{this};
    Sp_A_AppsADS ads_{this};
    Sp_A_AppsADSDialog adsDialog_{this};
    std::optional<Preloader> preloader_;
};
