#pragma once

#include "game/Physics.h"

/// Draws the outlines of a world over the stage, for checking a level against its picture.
class OutlineDrawer final : public engine::Node {
public:
    explicit OutlineDrawer(const b2World& world) : world_(world) {}

private:
    void draw(engine::Canvas& canvas, const engine::Transform& transform) override;

    const b2World& world_;
};
