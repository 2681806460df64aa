#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Waits by the wall clock until another thread makes the condition true. Returns false once `limit` has
/// passed first, so that a test that fails fails in time.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
