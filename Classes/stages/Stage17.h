#pragma once

#include "stages/BusStage.h"

/// The bus stop: keep off the road until the bus stands, then get on.
class Stage17 final : public Stage<Stage17, BusStage> {
    void init() override;
    void play() override;
    void onBusStopped() override;
    void onDoorClosed() override;
    void onBusGone() override;
};
