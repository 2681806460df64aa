#include "network/Holders.h"

namespace {
const HolderValues kLaunchValues = everyHolder();
}  // namespace

void resetHolders() {
    everyHolder() = kLaunchValues;
}
