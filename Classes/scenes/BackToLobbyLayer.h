#pragma once

#include "scenes/VQCCMainLayer.h"

/// The base of the store and the ranking, whose way back leads to the lobby's profile panel.
class BackToLobbyLayer : public VQCCMainLayer {
public:
    /// Returns to the lobby's profile panel; also the back key.
    void backCallBack();

protected:
    BackToLobbyLayer() = default;
};
