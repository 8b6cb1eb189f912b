#pragma once

#include "engine/tasks/Task.h"

#include <vector>

namespace tuskhold {

/// Owns the running tasks and steps them, each kind of wait at its own point in the frame.
class Scheduler {
public:
    TaskHandle Start(Task task);

    /// Steps, in the order they were started, the tasks whose wait for this point is over.
    void Resume(Wait::ePoint point);

    /// Frees the tasks that have ended or been disposed. No task may be in mid-step.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningTask>> tasks;
};

} // namespace tuskhold
