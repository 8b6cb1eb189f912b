#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tuskhold {

/// Threads that sleep until they can help their owner through a number of jobs.
class WorkerPool {
public:
    /// Takes the job's number, and that of the hand that does it. It must not throw.
    using Job = std::function<void(std::size_t job, std::size_t hand)>;

    WorkerPool();
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The threads, and the caller of `Run`.
    std::size_t Hands() const { return threads.size() + 1; }

    /// Returns once all are done. The caller works too, so on a busy machine it never waits for a thread to wake.
    void Run(std::size_t count, const Job& job);

private:
    void Serve(std::size_t hand);
    void DoJobs(std::unique_lock<std::mutex>& lock, std::size_t hand);

    std::mutex mutex;
    std::condition_variable workCame;
    std::condition_variable workEnded;
    const Job* work = nullptr;
    std::size_t jobs = 0;
    std::size_t begun = 0;
    std::size_t ended = 0;
    bool isClosing = false;
    std::vector<std::jthread> threads;
};

} // namespace tuskhold
