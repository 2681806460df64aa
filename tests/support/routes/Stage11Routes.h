#pragma once

#include "tests/support/Autoplayer.h"

/// The moves in stage 11 that its playbook and its tests share.
namespace stage11 {

/// Pulls the levers with these numbers, wherever they stand, and steps back from each.
void pull(Autoplayer& player, std::initializer_list<int> numbers);
/// Waits above the jets until their flames die down, then runs for the exit.
void runForExit(Autoplayer& player);

}  // namespace stage11
