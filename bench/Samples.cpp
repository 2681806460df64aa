/*
 * Boils frame costs down to single figures: a percentile picks a real sample by rank, never a
 * blend of two, and the costliest screen is the one with the largest median.
 */
#include "bench/Samples.h"

#include <algorithm>
#include <cmath>

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    // Thirty samples at 0.99 give ceil(29.7) = 30, the largest.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    const auto nth =
        samples.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, samples.size()) - 1);
    std::ranges::nth_element(samples, nth);
    return *nth;
}

std::pair<std::string, double> FrameLog::costliest(std::size_t least) const {
    std::pair<std::string, double> worst;
    for (const auto& [screen, costs] : byScreen) {
        if (costs.size() < least) continue;
        if (const double typical = median(costs); typical > worst.second) worst = {screen, typical};
    }
    return worst;
}
