#pragma once

#include <deque>

#include "Main/VQCCLayer.h"

/// The jetty: walk it without falling in, hop out to the rock, and land the catch by pressing six arrows
/// in order before the clock runs out.
class Stage23_fishing final : public Stage<Stage23_fishing> {
    struct Arrow {
        int direction;
        engine::Sprite* sprite;
    };

    void init() override;
    void play() override;
    void onDone() override;
    void nextStage() override;

    void addKeys();
    void addClock();
    void drawArrows();

    void jumpToRock();
    /// Casts the line once he has landed on the rock.
    void playerCallBack();
    /// The fish rocks on the line while it waits for a bite.
    void fishingSprite1CallBack1();
    /// The bite, which starts the arrows and the clock.
    void fishingSprite1CallBack2();
    void clockCallBack();
    void keyAction(int direction);
    void lose();

    /// The rod, with the bait fish on its line.
    engine::Sprite* fish_ = nullptr;
    /// Holds all that appears with the bite, but for the keys.
    engine::Node* fight_ = nullptr;
    engine::Menu* keyMenu_ = nullptr;
    engine::Sprite* clock_ = nullptr;
    engine::Sprite* clockNumber_ = nullptr;
    /// Those still to be pressed.
    std::deque<Arrow> arrows_;
    int clockCount_ = 5;
    std::uint32_t clockSoundId_ = 0;
};
