#pragma once

#include "network/CostumeProcedures.h"
#include "scenes/BackToLobbyLayer.h"
#include "scenes/InAppLayer.h"
#include "scenes/OfferLayer.h"

class Wardrobe;

/// The store, where the player wears and draws costumes and finds the ways to more coins.
class StoreScene final : public BackToLobbyLayer,
                         private VQEnvironmentAlertDelegate,
                         private Sp_A_MorvaneBuyDelegate,
                         private Sp_A_MorvaneUpdateCurCharDelegate,
                         private OfferLayerDelegate,
                         private InAppLayerDelegate {
public:
    static engine::Scene* createScene();

    void buttonEnable() { setButtonsEnabled(true); }
    void buttonDisable() { setButtonsEnabled(false); }
    /// Shows the member's balance.
    void updateCoin();
    void whoAmICloseCallBack();

    /// The overlays; each is null while it is closed.
    OfferLayer* offerLayer = nullptr;
    InAppLayer* inAppLayer = nullptr;

private:
    void init() override;
    void onEnter() override;
    void addTopBar();
    void addCounter();
    void setButtonsEnabled(bool enabled);
    /// Shows the spinner and rests the buttons while the server is asked.
    void setWaiting(bool waiting);

    void DoCurCharUpdate(int costume);
    void onSp_A_MorvaneUpdateCurCharSuccess() override;
    void onSp_A_MorvaneUpdateCurCharFail(int code) override;

    void buyCallBack();
    void onVQEnvironmentAlertDone(int tag) override;
    void onVQEnvironmentAlertCancel(int tag) override;
    void DoBuy(int type);
    void onSp_A_MorvaneBuySuccess(int type) override;
    void onSp_A_MorvaneBuyFail(int code) override;

    /// Gives way to the card or an overlay, and takes over again.
    void stepBehind(ScreenCode screen);
    void comeToFront();
    template <class Overlay>
    void open(Overlay*& overlay, ScreenCode screen);
    void whoAmICallBack();
    void freeChargeCallBack();
    void inAppCallBack();
    void onOfferLayerClose() override;
    void onInAppLayerClose() override;

    engine::Menu* topMenu_ = nullptr;
    engine::Menu* contentMenu_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    Wardrobe* wardrobe_ = nullptr;
    engine::Node* whoAmILayer_ = nullptr;
    engine::Node* spinner_ = nullptr;

    Sp_A_MorvaneBuy buy_{this};
    Sp_A_MorvaneUpdateCurChar wear_{this};
};
