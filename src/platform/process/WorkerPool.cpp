/*
 * Shares out numbered jobs between sleeping threads and the caller of `Run`. The mutex guards the
 * counters: a hand takes the next number under it, lets go while the job runs, and takes it again
 * to count the job as ended.
 */
#include "platform/process/WorkerPool.h"

#include <algorithm>

namespace tuskhold {

WorkerPool::WorkerPool() {
    constexpr unsigned MostHands = 8;
    for (unsigned hand = 1; hand < std::min(std::thread::hardware_concurrency(), MostHands); ++hand) {
        threads.emplace_back([this, hand] { Serve(hand); });
    }
}

WorkerPool::~WorkerPool() {
    // Let go at the end of this body, before the threads are joined. They are declared last and so
    // destroyed first, while the mutex they need to see `isClosing` still exists.
    const std::scoped_lock lock(mutex);
    isClosing = true;
    workCame.notify_all();
}

void WorkerPool::Run(std::size_t count, const Job& job) {
    std::unique_lock lock(mutex);
    work = &job;
    jobs = count;
    begun = ended = 0;
    workCame.notify_all();
    DoJobs(lock, 0);
    workEnded.wait(lock, [this] { return ended == jobs; });
}

void WorkerPool::Serve(std::size_t hand) {
    for (std::unique_lock lock(mutex); !isClosing;) {
        workCame.wait(lock, [this] { return isClosing || begun < jobs; });
        DoJobs(lock, hand);
    }
}

void WorkerPool::DoJobs(std::unique_lock<std::mutex>& lock, std::size_t hand) {
    while (begun < jobs) {
        const std::size_t job = begun++;
        lock.unlock();
        (*work)(job, hand);
        lock.lock();
        if (++ended == jobs) {
            workEnded.notify_one();
        }
    }
}

} // namespace tuskhold
