/*
 * Counts the decoders inside under a mutex and makes the others wait; destroying a Turn gives its
 * place back and wakes them.
 */
#include "engine/media/DecodeGate.h"

namespace engine {

DecodeGate::Turn::~Turn() {
    if (gate_) gate_->leave();
}

DecodeGate& DecodeGate::instance() {
    static auto* gate = new DecodeGate;
    return *gate;
}

std::optional<DecodeGate::Turn> DecodeGate::enter(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    const bool free = changed_.wait(lock, stop, [this] { return inside_ < kAtOnce; });
    --waiting_;
    // A place may be free although stop was requested; it is then left untaken, so inside_ needs
    // no undoing.
    if (!free || stop.stop_requested()) return {};
    ++inside_;
    return Turn(*this);
}

int DecodeGate::waiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_;
}

void DecodeGate::leave() {
    {
        const std::lock_guard lock(mutex_);
        --inside_;
    }
    // All, for one that has been stopped leaves the place to another.
    changed_.notify_all();
}

}  // namespace engine
