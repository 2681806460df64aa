#include "network/MemberInfo.h"

bool MemberInfo::owns(int costume) {
    if (costume == 0) return true;
    return costume > 0 && costume <= std::ssize(buyCharList) && buyCharList[costume - 1] == 1;
}

void MemberInfo::setSpeed(int speed) {
    characterSpeed = speed;
    switch (speed) {
        case 1: copSpeed = 90; break;
        case 2: copSpeed = 45; break;
        case 3: copSpeed = 0; break;
    }
}
