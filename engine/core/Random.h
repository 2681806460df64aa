#pragma once

#include <cstdint>
#include <cstdlib>

namespace engine {

/// A source of evenly spread 32-bit numbers.
class Random {
public:
    virtual ~Random() = default;
    virtual std::uint32_t next() = 0;
};

class SystemRandom final : public Random {
public:
    std::uint32_t next() override { return arc4random(); }
};

}  // namespace engine
