/*
 * Reads the command line and either plays one seed in this process or hands a whole batch to
 * PlayBatch, which starts this program again with --seed and --raw. A failure is written to stderr
 * and the tally to stdout, which in its raw form is what the batch reads back. The exit status
 * says whether the play passed, and a batch goes by it.
 */
#include "soak/Batch.h"
#include "soak/RandomPlayer.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <optional>
#include <thread>

namespace tuskhold::soak {
namespace {

constexpr int SecondsPerMinute = 60;

/// In this process. Answers whether it passed.
bool PlaySeed(std::uint64_t seed, int minutes, bool tells, Tally& tally) {
    Session session(seed, tells, tally);
    bool passed = true;
    try {
        RandomPlayer(session).Play(minutes * SecondsPerMinute);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Seed {}, after {:.2f} s: {}\n", seed, session.Played(), error.what());
        passed = false;
    }
    // Counted after a failure too, in whole minutes played: 150 seconds add 2.
    tally.Add("played", "minutes", static_cast<std::int64_t>(session.Played() / SecondsPerMinute));
    return passed;
}

} // namespace
} // namespace tuskhold::soak

int main(int argumentCount, char** arguments) {
    using namespace tuskhold::soak;
    // hardware_concurrency may answer 0 when it cannot tell, and with 0 jobs a batch would start
    // no process.
    Batch batch{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U))};
    std::optional<std::uint64_t> seed;
    bool tells = false;
    bool isRaw = false;

    CLI::App parser("Plays the game at random, without a screen, and checks that nothing breaks.");
    parser.option_defaults()->always_capture_default();
    parser.add_option("--seeds", batch.seeds, "How many seeds to play")->check(CLI::PositiveNumber);
    parser.add_option("--first", batch.firstSeed, "The first of them");
    parser.add_option("--minutes", batch.minutes, "Game time for each")->check(CLI::PositiveNumber);
    parser.add_option("--jobs", batch.jobs, "How many run side by side")->check(CLI::PositiveNumber);
    CLI::Option* alone = parser.add_option("--seed", seed, "Play this seed alone, in this process");
    parser.add_flag("--tell", tells, "Print all that its player does")->needs(alone);
    parser.add_flag("--raw", isRaw, "Print its tally one count a line")->needs(alone);
    CLI11_PARSE(parser, argumentCount, arguments);

    // Without --seed the option stays empty, which tells a batch from a single seed; 0 is a seed
    // like the others.
    if (!seed) {
        return PlayBatch(batch) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    Tally tally;
    const bool passed = PlaySeed(*seed, batch.minutes, tells, tally);
    fmt::print("{}", isRaw ? tally.ToLines() : tally.ToReport());
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
