/*
 * Builds both playbooks of stage 22 from one function, since the two houses differ only in name
 * and x.
 */
#include "stages/Stage22.h"
#include "tests/support/Playbook.h"

namespace {

/// The playbook for the house that stands at `houseX`.
Playbook toHouse(std::string name, float houseX) {
    // The house's x is captured by value, because the returned playbook keeps the route after this
    // call ends.
    const auto followThePier = [houseX](Autoplayer& player) {
        player.walk({{262, 60}, {262, 218}, {houseX, 218}, {houseX, 300}});
    };
    const auto headStraightForIt = [houseX](Autoplayer& player) { player.walk({{houseX, 300}}); };
    return {.name = std::move(name),
            .scene = Stage22::scene,
            .win = followThePier,
            .losses = {{"stage21_fail3", headStraightForIt}}};
}

const Playbook::Entry kShipHouse(toHouse("Stage22_ship", 120));
const Playbook::Entry kFishingHouse(toHouse("Stage22_fishing", 402));

}  // namespace
