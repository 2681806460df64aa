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
    /// From the profile panel on to the ranking, registering the name in the box if the player has none.
    void leaveProfile();
    /// The story, the tutorial, every stage and the ending, back to a ranking that must show the run's time.
    void escape();
    /// From the ending back to the ranking.
    void leaveEnding();
    void requireTheRunsTime();
    /// Buys coins, draws and wears costumes, and opens each overlay of the store.
    void shop();
    /// From the coin shop: buys the largest pack and goes back to the store.
    void buyCoins();
    /// Draws until every costume is owned, and wears one.
    void dress();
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
    std::int64_t earlierBest_ = 0;
    /// As the server last told the game.
    int earlierCoins_ = 0;
    std::int64_t runTime_ = 0;
};
