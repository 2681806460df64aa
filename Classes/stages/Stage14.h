#pragma once

#include "Main/VQCCLayer.h"

/// The minefield: a mine shows itself only when the prisoner is close, so he has to feel his way across.
class Stage14 final : public Stage<Stage14> {
    struct Mine {
        engine::Sprite* sprite;
        Prop* outline;
    };

    void init() override;
    void play() override;
    void onFail(int reason) override;

    std::vector<Mine> mines_;
};
