#pragma once

#include "scenes/StoreOverlay.h"

/// Hears that the coin shop has closed.
class InAppLayerDelegate {
public:
    virtual void onInAppLayerClose() = 0;

protected:
    ~InAppLayerDelegate() = default;
};

/// The coin shop: five packs, which the host sells and InAppCoinUpdate credits.
class InAppLayer final : public StoreOverlay {
public:
    InAppLayer();
    static InAppLayer* create() { return engine::make<InAppLayer>(); }

    InAppLayerDelegate* delegate = nullptr;

private:
    void init() override;
    void btnInAppCallBack(int pack);
    void onClosed() override;
};
