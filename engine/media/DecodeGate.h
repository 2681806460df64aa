#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace engine {

/// Lets only so many pictures from outside decode at once, whichever threads ask: each may take a core and,
/// for a while, a picture's worth of memory.
class DecodeGate {
public:
    /// One picture of 4096 pixels a side holds up to 193 MiB while it decodes: a progressive JPEG of four
    /// channels keeps 128 MiB of coefficients until its last scan, and makes 64 MiB more when it is shown at
    /// its own size. A lossy WebP with alpha holds up to 145 MiB, whatever size it is shown at.
    static constexpr int kAtOnce = 1;

    /// A place among those decoding, held until it is destroyed.
    class Turn {
    public:
        Turn(Turn&& other) noexcept : gate_(std::exchange(other.gate_, nullptr)) {}
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        friend class DecodeGate;
        explicit Turn(DecodeGate& gate) : gate_(&gate) {}

        DecodeGate* gate_;
    };

    /// Never destroyed, so that it outlasts every thread that decodes, also one that ends while statics go.
    static DecodeGate& instance();

    /// Waits for a place. Nothing once `stop` is stopped, which ends the wait at once.
    std::optional<Turn> enter(const std::stop_token& stop);
    /// How many are waiting now.
    int waiting() const;

private:
    void leave();

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    int inside_ = 0;
    int waiting_ = 0;
};

}  // namespace engine
