/*
 * Draws numbers from a 64-bit state that moves on with each draw, so equal seeds and calls give
 * equal results.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace tuskhold {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracted in 64 bits, since the width of a range may exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    // The top 24 bits fill a float's mantissa exactly.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) * 0x1p-24F);
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

} // namespace tuskhold
