/*
 * Chooses what a costume draw grants: a weighted roll for the armour comes first, then an even
 * pick among the ordinary costumes still lacking.
 */
#include "scenes/CostumeDraw.h"

#include <algorithm>
#include <limits>

#include "framework/VQUtils.h"
#include "network/CostumeProcedures.h"
#include "network/MemberInfo.h"

namespace {

/// The weight of all ordinary costumes together, against the armour's ironManPercent.
constexpr int kOrdinaryWeight = 110;
// Keeps the sum of both weights within an int.
constexpr int kHeaviestArmour = std::numeric_limits<int>::max() - kOrdinaryWeight;

bool rollsArmour() {
    const int armourWeight = std::clamp(MemberInfo::ironManPercent, 0, kHeaviestArmour);
    // With ironManPercent at 10 the total weight is 120, and a roll must exceed 110 to win.
    return VQUtils::getArc4random(kOrdinaryWeight + armourWeight, 1) > kOrdinaryWeight;
}

}  // namespace

int drawCostume() {
    // A winning roll is of no use to a member who owns the armour, and falls through to the
    // ordinary costumes.
    if (rollsArmour() && !MemberInfo::owns(MemberInfo::kArmour)) return MemberInfo::kArmour;

    std::vector<int> candidates;
    for (int costume = 1; costume <= MemberInfo::kLastCostume; ++costume) {
        if (costume != MemberInfo::kArmour && !MemberInfo::owns(costume)) candidates.push_back(costume);
    }
    // With no ordinary costume left, the armour is the one lacking, even though the roll was lost.
    if (candidates.empty()) return MemberInfo::kArmour;
    if (candidates.size() == 1) return Sp_A_MorvaneBuy::kEveryCostume;
    return candidates[VQUtils::getArc4random(static_cast<int>(candidates.size()))];
}
