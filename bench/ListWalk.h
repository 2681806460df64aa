#pragma once

#include "tests/support/Driver.h"

/// The longest frames of a walk through the lists, in milliseconds.
struct ListFrames {
    /// The frame that heard the list of apps, which arrives at the loading scene.
    double appsArrival = 0;
    double lobby = 0;
    double offerwall = 0;

    double longest() const { return std::max({appsArrival, lobby, offerwall}); }
};

/// Plays from the launch to the lobby, flicks its app grid by touch to the last row, goes on through the
/// store to the offerwall, and flicks its list of offers to the last row too. Throws if a list does not let
/// the walk through.
ListFrames walkTheLists(Driver& game);
