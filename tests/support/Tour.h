#pragma once

#include "tests/support/Driver.h"

/// Plays the whole game as a new player would, by touch alone. Each leg throws if the game does not let it
/// through.
class Tour {
public:
    struct Plan {
        int speed = 1;
        /// "ship" or "fishing".
        std::string branch = "ship";
    };
    /// Told of each screen, stage and fail picture while it is in view.
    using Camera = std::function<void(const std::string& sight)>;

    Tour(
        Driver& game, Plan plan, Camera camera = [](const std::string&) {});

    /// All the legs below, in their order.
    void takeAll();

    /// From the launch to the lobby, past its popups.
    void arrive();
    /// Registers a nickname, picks the speed, and goes on to the ranking.
    void enrol();
    /// The story, the tutorial, every stage and the ending, back to a ranking that must show the run's time.
    void escape();
    /// Buys coins, draws and wears costumes, and opens each overlay of the store.
    void shop();
    /// Opens each stage again and loses it in every way.
    void fail();

    /// The class of the screen in front.
    static std::string screenName(const Driver& game);

private:
    void closeStartPopups();
    void winStage();
    void answer(const std::string& question, const std::string& button);
    template <class Screen>
    void await(Seconds limit = 10s);
    /// Lets the screen settle first.
    void see(const std::string& sight);

    Driver& game_;
    Plan plan_;
    Camera camera_;
};
