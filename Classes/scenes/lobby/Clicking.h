#pragma once

#include <functional>

#include "framework/Sounds.h"
#include "framework/VQUtils.h"

/// A button's callback that plays the menus' click first.
inline std::function<void()> clicking(std::function<void()> action) {
    return [action = std::move(action)] {
        VQUtils::playEffect(sound::kMenuClick);
        action();
    };
}
