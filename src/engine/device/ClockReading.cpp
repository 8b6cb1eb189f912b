#include "engine/device/ClockReading.h"

namespace tuskhold {

TimeBetween Between(const ClockReading& earlier, const ClockReading& later) {
    const TimeSpan wallMoved = later.wall - earlier.wall;
    // The clock since the start never reads below zero, nor ahead of a later reading of the same start: a stored
    // reading that does tells nothing either. What passed is then no more than the later reading, so no stored one
    // can take the arithmetic out of its range.
    const auto canTell = [](const std::optional<BootTime>& boot) { return boot && boot->sinceBoot >= TimeSpan{0}; };
    if (!canTell(earlier.boot) || !canTell(later.boot) || earlier.boot->boot != later.boot->boot ||
        later.boot->sinceBoot < earlier.boot->sinceBoot) {
        return {.passed = wallMoved};
    }
    const TimeSpan passed = later.boot->sinceBoot - earlier.boot->sinceBoot;
    const TimeSpan change = wallMoved - passed;
    return {.passed = passed,
            .clockChange = std::chrono::abs(change) <= ClockNoise ? TimeSpan{0} : change,
            .isMeasured = true};
}

} // namespace tuskhold
