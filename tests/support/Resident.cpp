/*
 * Reads this process's memory figures from /proc/self, and resets their peak.
 */
#include "tests/support/Resident.h"

#include <fstream>
#include <sstream>

long residentKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps out longer names that merely start with `field`.
        if (!line.starts_with(field + ":")) continue;
        std::istringstream value(line.substr(field.size() + 1));
        long kib = 0;
        value >> kib;
        return kib;
    }
    return 0;
}

void forgetResidentPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
