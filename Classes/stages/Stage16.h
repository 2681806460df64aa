#pragma once

#include "Main/VQCCLayer.h"

/// The iron walls, which close and part again and again: the way is too long unless he sets off as they part.
class Stage16 final : public Stage<Stage16> {
    struct Wall {
        engine::Sprite* sprite = nullptr;
        Prop* outline = nullptr;
    };

    void init() override;
    void play() override;
    void onDone() override;
    void onFail(int reason) override;

    /// `name` is that of its picture and of its outline; `anchor` is its outer bottom corner.
    Wall addWall(const std::string& name, engine::Vec2 anchor);
    static void slide(engine::Sprite& wall, float openX, float closedX);
    static void playSoundIron1();

    Wall leftWall_;
    Wall rightWall_;
};
