#pragma once

#include "stages/Finale.h"

/// The finale on the back of the catch.
class Stage24_fishing final : public Stage<Stage24_fishing, Finale> {
public:
    Stage24_fishing()
        : Stage({.picture = "images/game/stage24_fishing_fish.png",
                 .start = {350, 200},
                 .seat = {110, 180},
                 .hop = {-20, 30},
                 .seconds = 5}) {}
};
