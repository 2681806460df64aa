/*
 * Hands garbage to the Reclaimer and checks that by the time settle returns it has been freed, on
 * a thread other than the caller's, and that this works a second time.
 */
#include "engine/core/Reclaimer.h"

#include <gtest/gtest.h>

#include <atomic>

namespace engine {
namespace {

/// Notes the thread that frees it.
struct Garbage {
    explicit Garbage(std::atomic<std::thread::id>& freedOn) : freedOn(freedOn) {}
    ~Garbage() { freedOn = std::this_thread::get_id(); }

    std::atomic<std::thread::id>& freedOn;
};

TEST(ReclaimerTest, FreesOffTheCallersThreadAndIsDoneOnceSettled) {
    for (int round = 0; round < 2; ++round) {
        std::atomic<std::thread::id> freedOn;
        Reclaimer::instance().dispose(std::make_unique<Garbage>(freedOn));
        Reclaimer::instance().settle();
        // A default id belongs to no thread, so this fails if the garbage was not freed.
        EXPECT_NE(freedOn.load(), std::thread::id()) << round;
        EXPECT_NE(freedOn.load(), std::this_thread::get_id()) << round;
    }
}

}  // namespace
}  // namespace engine
