#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Frees, on one thread of its own, what would hold a frame up if it were freed where it is let go.
class Reclaimer {
public:
    static Reclaimer& instance();

    ~Reclaimer() { settle(); }

    /// Frees it soon on the reclaimer's thread, or here and now when it cannot be handed over.
    template <typename T>
    void dispose(std::unique_ptr<T> garbage) noexcept {
        try {
            hand(std::shared_ptr<const void>(std::move(garbage)));
        } catch (...) {
        }
    }
    /// Returns once everything handed over so far is freed and the thread has ended. The next handover
    /// starts it again.
    void settle();

private:
    Reclaimer() = default;

    void hand(std::shared_ptr<const void> garbage);
    void reclaim();

    std::mutex mutex_;
    std::condition_variable handed_;
    std::vector<std::shared_ptr<const void>> garbage_;
    bool settling_ = false;
    std::thread thread_;
};

}  // namespace engine
