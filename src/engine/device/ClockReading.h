#pragma once

#include "engine/device/DateTime.h"

#include <optional>
#include <string>

namespace tuskhold {

/// A reading of the machine's clock since it started. Readings of two starts of the machine cannot be compared.
struct BootTime {
    std::string boot;      ///< Names the start of the machine; never empty.
    TimeSpan sinceBoot{0}; ///< Never below zero: a stored reading that is counts as none.
};

/// Both clocks, read at one moment.
struct ClockReading {
    DateTime wall;
    std::optional<BootTime> boot;
};

/// What the clocks say of the time between two readings.
struct TimeBetween {
    /// By the boot clock where it can tell, and otherwise by the wall clock, which may have gone back.
    TimeSpan passed{0};

    /// How far the wall clock was set beyond the time that passed: never time away. Zero where only the wall clock
    /// can tell, or where the two clocks differ by no more than their noise.
    TimeSpan clockChange{0};

    bool isMeasured = false; ///< Whether the boot clock could tell.
};

/// Two clocks read one after the other, and rounded by the system each its own way, may differ by this much.
constexpr TimeSpan ClockNoise = std::chrono::seconds(1);

/// `later` is the machine's own reading; `earlier` may have been stored.
TimeBetween Between(const ClockReading& earlier, const ClockReading& later);

} // namespace tuskhold
