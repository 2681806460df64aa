#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The fraction-th smallest of the samples, by nearest rank; 0 for none.
double percentile(std::vector<double> samples, double fraction);
inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

/// Frame costs in milliseconds, by the screen that was in front.
struct FrameLog {
    /// The largest median among the screens with at least `least` frames, and the screen it belongs to.
    std::pair<std::string, double> costliest(std::size_t least) const;

    std::map<std::string, std::vector<double>> byScreen;
};
