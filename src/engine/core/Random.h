#pragma once

#include <cstdint>

namespace tuskhold {

/// A seeded stream of random numbers that is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A whole number from `min` up to, but not including, `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

} // namespace tuskhold
