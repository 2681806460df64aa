/*
 * Collects functions from other threads in one list and runs them on the thread that drains it,
 * holding the lock only while the list changes hands.
 */
#include "engine/core/MainQueue.h"

#include <utility>

namespace engine {

MainQueue& MainQueue::instance() {
    static auto* queue = new MainQueue;
    return *queue;
}

void MainQueue::post(std::function<void()> function) {
    post(Readied(std::move(function)));
}

void MainQueue::post(Readied&& readied) noexcept {
    const std::lock_guard lock(mutex_);
    // Splicing relinks the node without allocating, which is what lets this be noexcept.
    functions_.splice(functions_.end(), readied.functions_);
}

void MainQueue::drain() {
    // The exchange frees each function's captures right after its call, not after the whole batch.
    for (auto& function : take()) std::exchange(function, nullptr)();
}

void MainQueue::clear() {
    take();
}

bool MainQueue::empty() const {
    const std::lock_guard lock(mutex_);
    return functions_.empty();
}

MainQueue::Functions MainQueue::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(functions_, {});
}

}  // namespace engine
