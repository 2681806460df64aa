#pragma once

// Replaces the program's operator new, so that a test can make memory run out on one thread. Include it in
// one source file of a test program only. What it lets through goes on to the operator new that it stands
// in front of, a sanitizer's where there is one, and operator delete is left alone: so the sanitizers go on
// pairing every allocation with its release.

#include <new>

#include "tests/support/PassedOn.h"

namespace memory {

/// Allocations on this thread that succeed before every later one fails; negative while memory is plenty.
inline thread_local long successesLeft = -1;
inline thread_local bool ranOut = false;

/// From now on, every allocation on this thread fails, to the end of the thread.
inline void runOutForGood() {
    successesLeft = 0;
}

/// Every allocation on this thread fails once `successes` more have been made, until it is let go.
class RunsOut {
public:
    explicit RunsOut(long successes) {
        successesLeft = successes;
        ranOut = false;
    }
    ~RunsOut() { successesLeft = -1; }
    RunsOut(const RunsOut&) = delete;
    RunsOut& operator=(const RunsOut&) = delete;

    /// Whether an allocation has failed.
    bool happened() const { return ranOut; }
};

/// Whether this allocation is one that fails.
inline bool runsOutNow() {
    if (successesLeft == 0) return ranOut = true;
    if (successesLeft > 0) --successesLeft;
    return false;
}

}  // namespace memory

void* operator new(std::size_t size) {
    static auto* const next = passedOn<void*(std::size_t)>("_Znwm");
    if (memory::runsOutNow()) throw std::bad_alloc();
    return next(size);
}
void* operator new[](std::size_t size) {
    static auto* const next = passedOn<void*(std::size_t)>("_Znam");
    if (memory::runsOutNow()) throw std::bad_alloc();
    return next(size);
}
void* operator new(std::size_t size, const std::nothrow_t& nothrow) noexcept {
    static auto* const next = passedOn<void*(std::size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t");
    return memory::runsOutNow() ? nullptr : next(size, nothrow);
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    static auto* const next = passedOn<void*(std::size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
    return memory::runsOutNow() ? nullptr : next(size, nothrow);
}
