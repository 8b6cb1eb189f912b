#include "platform/process/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tuskhold {

double FramePacer::AwaitFrame(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

} // namespace tuskhold
