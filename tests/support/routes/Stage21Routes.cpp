/*
 * Plays stage 21 by going round the creek, and loses it by three ways of leaving that path.
 */
#include "stages/Stage21.h"
#include "tests/support/Playbook.h"

namespace {

void roundTheCreek(Autoplayer& player) {
    player.walk({{140, 85}, {150, 190}, {240, 215}, {335, 190}, {342, 85}, {465, 80}});
}

void strayOntoTheCrab(Autoplayer& player) {
    player.walk({{55, 170}});
}

void cutTheLastCorner(Autoplayer& player) {
    // The same as roundTheCreek up to (335, 190), but it skips (342, 85) and cuts across to the
    // exit's side.
    player.walk({{140, 85}, {150, 190}, {240, 215}, {335, 190}, {465, 150}});
}

void headStraightForTheExit(Autoplayer& player) {
    player.walk({{465, 60}});
}

const Playbook::Entry kStage21({
    .name = "Stage21",
    .scene = Stage21::scene,
    .win = roundTheCreek,
    .losses = {{"stage21_fail1", strayOntoTheCrab},
               {"stage21_fail2", cutTheLastCorner},
               {"stage21_fail3", headStraightForTheExit}},
});

}  // namespace
