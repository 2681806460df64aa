#pragma once

// Replaces the program's operator new, so that a test can make memory run out on one thread. Include it in
// one source file of a test program only. The sanitizers still see every allocation, through malloc.

#include <cstdlib>
#include <new>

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

}  // namespace memory

void* operator new(std::size_t size) {
    if (memory::successesLeft == 0) {
        memory::ranOut = true;
        throw std::bad_alloc();
    }
    if (memory::successesLeft > 0) --memory::successesLeft;
    if (void* block = std::malloc(size > 0 ? size : 1)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
