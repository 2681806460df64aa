#pragma once

#include "Main/VQCCLayer.h"

/// The boiler room: pull five levers in the order of their numbers to lower the live bars before the exit,
/// and slip between two flame jets to get there.
class Stage11 final : public Stage<Stage11> {
    struct Lever {
        int number;
        engine::Sprite* label;
        engine::Sprite* stick;
        Prop* outline;
    };
    struct Jet {
        engine::Sprite* nozzle;
        engine::Sprite* flame;
        Prop* outline;
    };

    void init() override;
    void addBarrier();
    void addLevers();
    /// Jet 1 stands at the left edge and jet 2 at the right.
    void addJet(int number, double lag);

    void play() override;
    void pull(const Lever& lever);
    /// Lowers the barrier.
    void obstacleAction();
    /// Throws the levers back after a wrong order, and frees them a moment later.
    void switchFailAction();

    std::vector<Lever> levers_;
    /// The numbers of the levers pulled so far.
    std::vector<int> pulled_;
    /// The first is shown on the lever pulled first, and so on.
    std::vector<engine::Sprite*> digits_;
    std::vector<engine::Sprite*> bars_;
    Prop* barrier_ = nullptr;
    std::vector<Jet> jets_;
    std::vector<engine::Sprite*> stones_;
};
