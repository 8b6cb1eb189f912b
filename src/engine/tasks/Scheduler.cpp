/*
 * Runs coroutines in steps from one frame to the next. Start runs a task to its first wait; each
 * co_await on a wait records in the RunningTask which coroutine is to be resumed and when, and
 * Resume picks up those that are due. Tasks that await one another share one RunningTask, and
 * control passes between them within a step. Ended or disposed tasks stay in the list, flagged,
 * until Sweep.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/Application.h"

namespace tuskhold {

struct RunningTask {
    RunningTask(Task started, Task::Frame frame) : task(std::move(started)), outermost(frame), sleeper(frame) {}

    Task task;
    Task::Frame outermost;
    Task::Frame sleeper; ///< The innermost of the tasks that await one another.
    Wait wait;
    double due = 0;
    std::uint64_t sleptInFrame = 0;
    bool isOver = false;
};

namespace {

/// Sums of frame times fall a hair short of the round numbers that they stand for.
constexpr double TimeTolerance = 1e-6;

void Step(RunningTask& task) {
    task.sleeper.resume();
    if (task.outermost.done()) {
        // Set before the throw, so that a failed task is not stepped again and Sweep frees it.
        task.isOver = true;
        if (const std::exception_ptr failure = task.outermost.promise().failure) {
            std::rethrow_exception(failure);
        }
    }
}

bool IsDue(const RunningTask& task, Wait::ePoint point, const FrameTime& time) {
    if (task.isOver || task.wait.point != point) {
        return false;
    }
    return point != Wait::ePoint::Update || (task.sleptInFrame < time.frame && task.due <= time.now + TimeTolerance);
}

Task CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) {
        action();
    }
}

Task CallEveryFrame(std::function<void()> action) {
    while (true) {
        co_await NextFrame();
        action();
    }
}

} // namespace

void Task::promise_type::Sleep::await_suspend(Frame sleeper) const {
    RunningTask& task = *sleeper.promise().running;
    const FrameTime& time = App().Time();
    // Read before task.wait is replaced. Two waits of 1 s begun at 10 are due at 11 and 12, even
    // if the first is resumed at 11.02.
    const bool followsTimedWait = wait.seconds > 0 && task.wait.seconds > 0;
    task.due = (followsTimedWait ? task.due : time.now) + wait.seconds;
    task.wait = wait;
    task.sleeper = sleeper;
    task.sleptInFrame = time.frame;
}

Task::Frame Task::promise_type::RunInner::await_suspend(Frame caller) const {
    // Lets a wait inside the inner task find the RunningTask that all of them share.
    inner.promise().running = caller.promise().running;
    inner.promise().outer = caller;
    return inner;
}

void Task::promise_type::RunInner::await_resume() const {
    if (inner.promise().failure) {
        std::rethrow_exception(inner.promise().failure);
    }
}

std::coroutine_handle<> Task::promise_type::ReturnToOuter::await_suspend(Frame finished) noexcept {
    if (const Frame outer = finished.promise().outer) {
        return outer;
    }
    return std::noop_coroutine();
}

bool TaskHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->isOver;
}

void TaskHandle::Dispose() {
    if (const auto running = task.lock()) {
        running->isOver = true;
    }
}

TaskHandle Scheduler::Start(Task task) {
    // Taken first, because moving the task empties its handle.
    const Task::Frame frame = task.frame;
    const auto running = std::make_shared<RunningTask>(std::move(task), frame);
    frame.promise().running = running.get();
    tasks.push_back(running);
    Step(*running);
    return TaskHandle(running);
}

void Scheduler::Resume(Wait::ePoint point) {
    const FrameTime& time = App().Time();
    // The count is fixed up front and tasks are reached by index, because a step may start others
    // and so grow the vector; the new ones are left out of this pass.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (RunningTask& task = *tasks[index]; IsDue(task, point, time)) {
            Step(task);
        }
    }
}

void Scheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}

TaskHandle StartTask(Task task) {
    return App().Get<Scheduler>().Start(std::move(task));
}

TaskHandle After(Wait wait, std::function<void()> action) {
    return StartTask(CallAfter(wait, std::move(action)));
}

TaskHandle EveryFrame(std::function<void()> action) {
    return StartTask(CallEveryFrame(std::move(action)));
}

} // namespace tuskhold
