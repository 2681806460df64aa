#pragma once

#include "engine/ui/Menu.h"
#include "framework/VQEnvironment.h"

/// The button in the top left corner of a run's screens: it pauses, and asks whether to give the run up.
class StopButton final : public engine::MenuItem {
public:
    static constexpr int kAlert = 0;

    /// The screen hears the answer, and calls resume() or giveUp().
    explicit StopButton(VQEnvironmentAlertDelegate& screen);

    void ask();
    void resume();
    /// Resumes, and leaves for the ranking.
    void giveUp();

private:
    void onExit() override;

    VQEnvironmentAlertDelegate& screen_;
    bool asking_ = false;
};

/// Silences the run and opens the ranking.
void returnToRanking();
