#pragma once

#include "network/AppsADSInfo.h"
#include "network/AppsInfo.h"
#include "network/MemberInfo.h"
#include "network/RankingInfo.h"
#include "network/StartInfo.h"
#include "network/VQOfferwallInfo.h"

/// Forgets all that the server has said: every holder is as it was at launch.
void resetHolders();
