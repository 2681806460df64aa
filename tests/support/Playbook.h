#pragma once

#include "tests/support/Autoplayer.h"

using Route = std::function<void(Autoplayer&)>;

/// How to win a stage, and how to lose it in each way, at any speed and on any screen.
struct Playbook {
    struct Loss {
        /// The picture under images/fail/ that it ends in.
        std::string picture;
        Route route;
        /// Whether he comes with the key of stage 2.
        bool hasKey = true;
    };

    /// The stage's class.
    std::string name;
    std::function<engine::Scene*()> scene;
    Route win;
    std::vector<Loss> losses;
    /// How often to play it to see the random draws that matter.
    int draws = 1;

    /// Opens the stage as if a run had led there.
    void open(Driver& game, int speed, bool hasKey = true) const;
    /// Play the stage in front, and return whether the attempt ended as it should.
    bool playToWin(Driver& game) const;
    static bool playToLose(Driver& game, const Loss& loss);

    /// In the order of the run.
    static const std::vector<Playbook>& all();
    static const Playbook& of(const std::string& name);
    /// Lists a playbook, for as long as the program runs.
    struct Entry {
        explicit Entry(Playbook playbook);
    };
};
