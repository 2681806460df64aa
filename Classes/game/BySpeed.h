#pragma once

#include "network/MemberInfo.h"

/// The one of three values that goes with the player's speed setting.
template <class T>
T bySpeed(T slow, T middle, T fast) {
    return MemberInfo::characterSpeed == 1 ? slow : MemberInfo::characterSpeed == 2 ? middle : fast;
}
