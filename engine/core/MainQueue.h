#pragma once

#include <functional>
#include <list>
#include <mutex>

namespace engine {

/// Functions that any thread hands over for the main thread to run.
class MainQueue {
    using Functions = std::list<std::function<void()>>;

public:
    /// A function made ready to post while there is memory for it, so that posting it later cannot fail.
    class Readied {
    public:
        explicit Readied(std::function<void()> function) { functions_.push_back(std::move(function)); }

    private:
        friend class MainQueue;
        Functions functions_;
    };

    /// The queue that every running frame drains. It is never destroyed, so a detached thread may post
    /// to it while the process exits.
    static MainQueue& instance();

    void post(std::function<void()> function);
    void post(Readied&& readied) noexcept;
    /// Runs what was posted before this call; what those functions post waits for the next one.
    void drain();
    void clear();
    bool empty() const;

private:
    Functions take();

    mutable std::mutex mutex_;
    Functions functions_;
};

}  // namespace engine
