#pragma once

#include "stages/Finale.h"

/// The finale on the deck of the ship that the prisoner built.
class Stage24_ship final : public Stage<Stage24_ship, Finale> {
public:
    Stage24_ship()
        : Stage({.picture = "images/game/stage24_ship_ship.png",
                 .start = {330, 200},
                 .seat = {142, 93},
                 .hop = {-17, 30},
                 .seconds = 5.2}) {}
};
