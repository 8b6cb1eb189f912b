/*
 * Plays one whole game from a seed and turns it into a text report, optional charts and an exit
 * code. The opening comes first, then the player acts until a time limit or its own end stops it.
 * The diary handed to the player is afterwards the source of the verdicts, lists and charts, so
 * nothing is reported before play is over.
 */
#include "harness/Game.h"
#include "harness/Opening.h"
#include "pacing/AutoPlayer.h"
#include "pacing/Chart.h"
#include "pacing/Report.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>

namespace tuskhold {
namespace {

// A twelfth of the 8 hours on the full chart, where the start would be squeezed into a corner.
constexpr double FirstStretch = 40 * Diary::Minute;

struct Request {
    std::uint64_t seed = 1;
    double mostHours = 12;
    int stretchMinutes = 0;
    std::filesystem::path chartFolder;
};

void WriteChart(const std::filesystem::path& file, const Diary& diary, double until) {
    std::filesystem::create_directories(file.parent_path());
    // The flush comes before the test, so that a failure to write out the buffer counts too. A
    // file that did not open fails the same test.
    if (!(std::ofstream(file) << DrawChart(diary, until) << std::flush)) {
        throw Error("cannot write {}", file.string());
    }
}

/// Answers whether every target was met.
bool Play(const Request& request) {
    Game game({.seed = request.seed});
    Opening::Play(game);

    Diary diary;
    AutoPlayer player(game, diary);
    // The hour limit ends play in any case. Below it, a player that has finished still goes on
    // until PacedTime: with the default of 12 hours, one that finishes after 5 plays on to 8.
    while (diary.Now() < request.mostHours * Diary::Hour && (diary.Now() < PacedTime || !AutoPlayer::HasFinished())) {
        player.Act();
    }

    std::vector<Verdict> verdicts = Judge(diary);
    // One logged error is enough to fail the run, and only the first is quoted.
    if (!game.log.errors.empty()) {
        verdicts.push_back({false, "the game logged an error: " + game.log.errors.front()});
    }

    // Printed in one piece, since several seeds play side by side.
    std::string report = fmt::format("Seed {}\n{}", request.seed, ListMilestones(diary));
    if (request.stretchMinutes > 0) {
        report += ListStretches(diary, request.stretchMinutes * Diary::Minute);
    }
    for (const auto& [isMet, text] : verdicts) {
        report += fmt::format("{:>9}  {}\n", isMet ? "met" : "MISSED", text);
    }
    fmt::print("{}\n", report);

    if (!request.chartFolder.empty()) {
        WriteChart(request.chartFolder / "economy.svg", diary, PacedTime);
        WriteChart(request.chartFolder / "economy-start.svg", diary, FirstStretch);
    }
    return std::ranges::all_of(verdicts, &Verdict::isMet);
}

} // namespace
} // namespace tuskhold

int main(int argumentCount, char** arguments) try {
    tuskhold::Request request;
    CLI::App parser("Plays a new game to its end without a screen, and checks that it is paced as it should be.");
    parser.add_option("-s,--seed", request.seed, "Of the game's random numbers")->capture_default_str();
    parser.add_option("--hours", request.mostHours, "Give up after this much play")->capture_default_str();
    parser.add_option("--every", request.stretchMinutes, "Also list the camp's figures every so many minutes");
    parser.add_option("--charts", request.chartFolder, "Draw the play into this folder");
    // On bad arguments or a call for help this macro returns from main itself, with the parser's
    // own exit code.
    CLI11_PARSE(parser, argumentCount, arguments);
    return tuskhold::Play(request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
