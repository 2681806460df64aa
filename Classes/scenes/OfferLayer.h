#pragma once

#include "framework/HostActivity.h"
#include "scenes/VQOfferwallLayer.h"

/// Hears that the free-coin popup has closed.
class OfferLayerDelegate {
public:
    virtual void onOfferLayerClose() = 0;

protected:
    ~OfferLayerDelegate() = default;
};

/// The free-coin popup: the way to the game's own offerwall, the partner's and the rewarded video.
class OfferLayer final : public StoreOverlay, private VQOfferwallLayerDelegate {
public:
    OfferLayer();
    static OfferLayer* create() { return engine::make<OfferLayer>(); }

    OfferLayerDelegate* delegate = nullptr;
    /// Null while it is closed.
    VQOfferwallLayer* offerwall = nullptr;

private:
    void init() override;
    void btnOfferCallBack(HostActivity::Offer type);
    void btnVQOfferCallBack();
    void onVQOfferwallLayerClose() override;
    void onClosed() override;
};
