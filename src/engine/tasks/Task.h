#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tuskhold {

struct RunningTask;

/// What a task waits for; made by the four functions below.
struct Wait {
    enum class ePoint { Update, FixedStep, EndOfFrame };

    ePoint point = ePoint::Update;
    double seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}

/// Scaled seconds, and one frame at least. Waits that follow one another do not drift: each counts from the moment at
/// which the one before was due.
constexpr Wait Seconds(double seconds) {
    return {.seconds = seconds};
}

constexpr Wait FixedStep() {
    return {.point = Wait::ePoint::FixedStep};
}

constexpr Wait EndOfFrame() {
    return {.point = Wait::ePoint::EndOfFrame};
}

/// A coroutine that is stepped by the frames. It does nothing until `StartTask` is given it or another task awaits it.
///
/// It outlives the call that made it, so it takes values by value and is never a capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Sleep : std::suspend_always {
            void await_suspend(Frame sleeper) const;
            Wait wait;
        };
        struct RunInner : std::suspend_always {
            Frame await_suspend(Frame caller) const;
            void await_resume() const;
            Frame inner;
        };
        struct ReturnToOuter : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToOuter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        static Sleep await_transform(Wait wait) { return {{}, wait}; }
        static RunInner await_transform(const Task& inner) { return {{}, inner.frame}; }

        RunningTask* running = nullptr;
        Frame outer;
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame) {
            frame.destroy();
        }
    }

private:
    friend class Scheduler;
    explicit Task(Frame coroutine) : frame(coroutine) {}

    Frame frame;
};

/// Refers to a task without owning it: dropping the handle lets the task run on.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> started) : task(std::move(started)) {}

    bool IsRunning() const;

    /// Stops the task before its next step. Harmless when it has ended, and allowed from inside the task.
    void Dispose();

private:
    std::weak_ptr<RunningTask> task;
};

/// Runs the task's first step at once, so it may have ended by the time this returns. What a step throws leaves
/// through the call that ran the step.
TaskHandle StartTask(Task task);

/// Calls `action` once, when the wait is over.
TaskHandle After(Wait wait, std::function<void()> action);

/// Calls `action` in every frame from the next one on.
TaskHandle EveryFrame(std::function<void()> action);

} // namespace tuskhold
