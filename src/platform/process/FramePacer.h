#pragma once

#include <chrono>

namespace tuskhold {

/// Keeps frames to a steady beat by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one began.
    double AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

} // namespace tuskhold
