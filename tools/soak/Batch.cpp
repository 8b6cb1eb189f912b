/*
 * Runs many seeds at once by starting this same program again for each, with one seed and raw
 * output, and adds up the tallies they leave behind. The loop fills the free places, sleeps for a
 * moment, then reports and removes at most one process that has ended, so its place is filled on
 * the next turn. A request to stop ends the loop early, and the seeds not reported by then do not
 * count as passed.
 */
#include "soak/Batch.h"

#include "engine/core/Names.h"
#include "harness/TemporaryFolder.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/Environment.h"
#include "platform/process/StopSignals.h"
#include "soak/Starts.h"
#include "soak/Tally.h"

#include <csignal>
#include <list>
#include <thread>

namespace tuskhold::soak {
namespace {

class SeedProcess {
public:
    SeedProcess(std::uint64_t ownSeed, int ownMinutes)
        : seed(ownSeed), minutes(ownMinutes),
          process({ProgramPath(), "--seed", std::to_string(seed), "--minutes", std::to_string(minutes), "--raw"},
                  folder.Path() / "tally", folder.Path() / "complaints") {}

    bool HasEnded() { return process.ExitStatus().has_value(); }

    /// Once it has ended. Answers whether it passed.
    bool Report(Tally& tally) {
        // The alarm that Session::Frame sets ends a hung process by signal, which shows here as
        // 128 plus the signal's number: 128 + 14 = 142 on Linux.
        constexpr int HungStatus = 128 + SIGALRM;
        const int status = *process.ExitStatus();
        const char* verdict = status == 0 ? "passed" : status == HungStatus ? "HUNG" : "FAILED";
        fmt::print("Seed {} ({}) {}.\n{}", seed, EnumName(StartOf(seed)), verdict, folder.Get("complaints"));
        if (status != 0) {
            fmt::print("Replay it with: make soak ARGS=\"--seed {} --minutes {} --tell\"\n", seed, minutes);
        }
        std::fflush(stdout);
        tally.AddLines(folder.Get("tally"));
        return status == 0;
    }

private:
    std::uint64_t seed;
    int minutes;
    // Must stand before the process: members are built in this order and destroyed in reverse, so
    // the folder is there when the output paths are made and outlives the process.
    TemporaryFolder folder;
    ChildProcess process;
};

} // namespace

bool PlayBatch(const Batch& batch) {
    constexpr std::chrono::milliseconds PollInterval{50};
    CatchStopSignals();
    Tally tally;
    std::list<SeedProcess> running;
    int started = 0;
    int passed = 0;
    while ((started < batch.seeds || !running.empty()) && !WasAskedToStop()) {
        while (started < batch.seeds && std::ssize(running) < batch.jobs) {
            running.emplace_back(batch.firstSeed + started++, batch.minutes);
        }
        std::this_thread::sleep_for(PollInterval);
        if (const auto ended = std::ranges::find_if(running, &SeedProcess::HasEnded); ended != running.end()) {
            passed += ended->Report(tally) ? 1 : 0;
            running.erase(ended);
        }
    }
    fmt::print("\n{}\n{} of {} seeds passed.\n", tally.ToReport(), passed, batch.seeds);
    return passed == batch.seeds;
}

} // namespace tuskhold::soak
