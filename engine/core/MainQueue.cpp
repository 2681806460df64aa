#include "engine/core/MainQueue.h"

#include <utility>

namespace engine {

MainQueue& MainQueue::instance() {
    static auto* queue = new MainQueue;
    return *queue;
}

void MainQueue::post(std::function<void()> function) {
    const std::lock_guard lock(mutex_);
    functions_.push_back(std::move(function));
}

void MainQueue::drain() {
    for (auto& function : take()) std::exchange(function, nullptr)();
}

void MainQueue::clear() {
    take();
}

bool MainQueue::empty() const {
    const std::lock_guard lock(mutex_);
    return functions_.empty();
}

std::vector<std::function<void()>> MainQueue::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(functions_, {});
}

}  // namespace engine
