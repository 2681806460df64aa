#pragma once

#include "tests/support/Autoplayer.h"

/// The legs of the way through the maze, which its playbook and its tests share.
namespace stage13 {

/// From the start to where the lane to the coin branches off.
void walkToFork(Autoplayer& player);
/// From the fork to the coin and back.
void fetchCoin(Autoplayer& player);
void walkFromForkToExit(Autoplayer& player);

}  // namespace stage13
