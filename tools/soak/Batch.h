#pragma once

#include <cstdint>

namespace tuskhold::soak {

struct Batch {
    std::uint64_t firstSeed = 1;
    int seeds = 24;
    int minutes = 60; ///< Of game time, for each seed.
    int jobs = 1;
};

/// Plays the seeds side by side, each in a process of its own so that a crash can be put down to its seed. Prints how
/// each went and what they reached together, and answers whether all passed.
bool PlayBatch(const Batch& batch);

} // namespace tuskhold::soak
