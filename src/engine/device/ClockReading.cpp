#include "engine/device/ClockReading.h"

namespace tuskhold {

TimeBetween Between(const ClockReading& earlier, const ClockReading& later) {
    const TimeSpan wallMoved = later.wall - earlier.wall;
    // A reading ahead of a later one of the same start cannot be, so it tells nothing either.
    if (!earlier.boot || !later.boot || earlier.boot->boot != later.boot->boot ||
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
