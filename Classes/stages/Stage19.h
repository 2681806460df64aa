#pragma once

#include "stages/BusStage.h"

/// The end of the ride: get off, and walk on between the road and an open manhole.
class Stage19 final : public Stage<Stage19, BusStage> {
    void init() override;
    void play() override;
    void onBusStopped() override;
    void onDoorOpened() override;
    void stepDown();

    bool steppedDown_ = false;
};
