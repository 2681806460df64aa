#pragma once

#include "Main/VQCCLayer.h"

/// The boathouse: drag the eight pieces of a ship to their places. It cannot be lost.
class Stage23_ship final : public Stage<Stage23_ship> {
    struct Piece {
        engine::Sprite* sprite;
        /// It snaps in when it comes near the marker, and then rests at its place.
        engine::Vec2 marker;
        engine::Vec2 place;
        bool placed = false;
    };

    /// Lasts until the finger lifts, even if its piece snaps in before.
    struct Drag {
        int touchId;
        Piece* piece;
        engine::Vec2 offset;
    };

    void init() override;
    void play() override;
    void nextStage() override;
    void scatterPieces();
    void onTouch(const engine::Touch& touch);
    void pickUp(const engine::Touch& touch);
    void snapIn(Piece& piece);
    void launch();

    std::vector<Piece> pieces_;
    std::optional<Drag> drag_;
    engine::Sprite* shipOriginal_ = nullptr;
};
