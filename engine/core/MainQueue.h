#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Functions that any thread hands over for the main thread to run.
class MainQueue {
public:
    /// The queue that every running frame drains. It is never destroyed, so a detached thread may post
    /// to it while the process exits.
    static MainQueue& instance();

    void post(std::function<void()> function);
    /// Runs what was posted before this call; what those functions post waits for the next one.
    void drain();
    void clear();
    bool empty() const;

private:
    std::vector<std::function<void()>> take();

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> functions_;
};

}  // namespace engine
