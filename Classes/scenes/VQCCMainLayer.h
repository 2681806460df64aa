#pragma once

#include "engine/scene/Layer.h"
#include "framework/VQEnvironment.h"

/// The base of the lobby, the store and the ranking: it hands the back key to the bridge.
class VQCCMainLayer : public engine::Layer {
protected:
    VQCCMainLayer() {
        listenToBackKey([] { VQEnvironment::getInstance()->backPressed(); });
    }
};
