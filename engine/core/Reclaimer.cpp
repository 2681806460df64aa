/*
 * Runs a single background thread that destroys what is handed to it. The first handover starts
 * the thread, and settling lets it empty the queue, joins it and leaves everything ready for a new
 * start.
 */
#include "engine/core/Reclaimer.h"

#include <utility>

namespace engine {

Reclaimer& Reclaimer::instance() {
    static Reclaimer reclaimer;
    return reclaimer;
}

void Reclaimer::hand(std::shared_ptr<const void> garbage) {
    // What it cannot take, while it settles or for want of a thread, the caller frees as it returns.
    const std::lock_guard lock(mutex_);
    if (settling_) return;
    if (!thread_.joinable()) thread_ = std::thread([this] { reclaim(); });
    garbage_.push_back(std::move(garbage));
    handed_.notify_one();
}

void Reclaimer::settle() {
    std::thread ending;
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        settling_ = true;
        // Leaves `thread_` not joinable, which tells the next handover to start a new thread.
        ending = std::move(thread_);
    }
    handed_.notify_one();
    // Joined without the lock, which the thread needs in order to finish.
    ending.join();
    const std::lock_guard lock(mutex_);
    settling_ = false;
}

void Reclaimer::reclaim() {
    std::unique_lock lock(mutex_);
    for (;;) {
        handed_.wait(lock, [this] { return !garbage_.empty() || settling_; });
        auto batch = std::exchange(garbage_, {});
        // An empty batch can only mean settling with nothing left to free.
        if (batch.empty()) return;
        lock.unlock();
        // Destructors run unlocked, so slow ones do not hold up handovers.
        batch.clear();
        lock.lock();
    }
}

}  // namespace engine
