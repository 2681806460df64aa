#pragma once

#include <list>
#include <map>
#include <optional>

#include "engine/ui/TableView.h"
#include "network/OfferwallProcedure.h"
#include "network/VQOfferwallInfo.h"
#include "scenes/StoreOverlay.h"

/// Hears that the offerwall has closed.
class VQOfferwallLayerDelegate {
public:
    virtual void onVQOfferwallLayerClose() = 0;

protected:
    ~VQOfferwallLayerDelegate() = default;
};

/// The game's own offerwall: a list of apps, each of which pays once for being installed. Only the rows in
/// sight are built, so a row that scrolls away stops its icon's download.
class VQOfferwallLayer final : public StoreOverlay, engine::TableSource {
public:
    VQOfferwallLayer();
    static VQOfferwallLayer* create() { return engine::make<VQOfferwallLayer>(); }

    /// Claims the reward for the app that the host was asked about and has found.
    void DoVQOfferwallCoinUpdate();

    VQOfferwallLayerDelegate* delegate = nullptr;

private:
    using Offer = VQOfferwallInfoItem;
    class OfferButton;

    /// Rows stay touchable and requests may overlap, so each remembers the offer that it is about.
    struct Request final : Sp_VQOfferwallListDelegate {
        Request(VQOfferwallLayer& layer, Offer offer) : layer(layer), offer(std::move(offer)) {}
        void onSp_VQOfferwallListSuccess(int type) override { layer.onSuccess(*this, type); }
        void onSp_VQOfferwallListFail(int code, int type) override { layer.onFail(*this, code, type); }

        VQOfferwallLayer& layer;
        Offer offer;
        Sp_VQOfferwallList procedure{this};
    };

    void init() override;
    void onEnter() override { DoVQOfferwallList(); }
    void onClosed() override;

    void startInit();
    void removeList();

    int rowCount() const override;
    float rowHeight() const override;
    float contentHeight() const override;
    void fillCell(engine::Node& cell, int row) override;
    void cellWillRecycle(engine::Node& cell) override;

    void touchEvent(const std::string& offerKey);
    void reTryCallBack();
    void checkInstall(const Offer& offer);

    void DoVQOfferwallList();
    void DoVQOfferwallCheck(const Offer& offer);
    Sp_VQOfferwallList& begin(Offer offer);
    /// Destroys the request.
    void finish(const Request& request);
    void onSuccess(const Request& request, int type);
    void onFail(const Request& request, int code, int type);
    void sendToMarket(const Offer& offer);
    void announceReward(const Offer& offer);

    engine::Node* spinner_ = nullptr;
    engine::MenuItem* retryItem_ = nullptr;
    /// The rows, or the text and picture that stand in for them; null without a list.
    engine::Node* list_ = nullptr;
    /// The buttons of the rows in sight, by their offers' keys.
    std::map<std::string, OfferButton*> buttons_;

    std::list<Request> requests_;
    /// The offer that the host was last asked about, and the wait for its answer.
    std::optional<Offer> installCheck_;
    engine::ActionRef installCheckWait_;
};
