/*
 * Turns timed launches, frames and popup openings into figures, sets each beside its reach, and
 * ends with a JSON file. `main` picks the parts and hands one report through them, and each part
 * reduces its samples to a few numbers and adds them. The order of the steps inside
 * `MeasureFrames` matters as well as that of the parts, because a process's peak of memory never
 * falls again.
 */
#include "FullCamp.h"
#include "Launch.h"
#include "Popups.h"
#include "Report.h"
#include "platform/process/Environment.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace tuskhold {
namespace {

/// The most that each figure should be, at 540x960 on a software rasteriser with 8 cores.
namespace Reach {
constexpr double FrameMs = 16.7;
constexpr double FrameP99Ms = 25;
constexpr double LogicMs = 1;
constexpr double Growth = 4.5;
constexpr double DrawCalls = 150;
constexpr double Triangles = 130'000;
constexpr double PopupMs = 33;
constexpr double StartupMs = 1500;
constexpr double PeakRssMb = 220;
} // namespace Reach

constexpr double Median = 0.5;
constexpr double Highest = 1;

// Takes the nearest rank instead of interpolating, so the answer is a figure that was really
// measured. With 600 frames and a share of 0.99 the rank is 594, which is index 593 after sorting;
// with three launches the median is index 1. `samples` must not be empty and `share` must be above
// 0, or there is no rank to read. The samples are a copy, so sorting leaves the caller's order
// alone.
template <class Samples, class Figure = std::identity>
double Quantile(Samples samples, double share, Figure figure = {}) {
    std::ranges::sort(samples, {}, figure);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return static_cast<double>(std::invoke(figure, samples[rank - 1]));
}

std::filesystem::path OutputPath(const char* name) {
    return ProjectFolder() / "build" / name;
}

void MeasureStartup(Report& report) {
    const std::array launches{TimeLaunch("en_US"), TimeLaunch("zh_TW"), TimeLaunch("ja_JP")};
    report.Add("startup_ms", Quantile(launches, Median), Reach::StartupMs,
               fmt::format("the median of {:.0f}", fmt::join(launches, ", ")));
}

void MeasureFrames(Report& report) {
    constexpr int Frames = 600;
    FullCamp camp;
    const std::vector<FrameCost> frames = camp.TimeFrames(Frames);
    const double logicMs = Quantile(frames, Median, &FrameCost::logicMs);
    report.Add("frame_ms", Quantile(frames, Median, &FrameCost::wholeMs), Reach::FrameMs, camp.Describe());
    report.Add("frame_p99_ms", Quantile(frames, 0.99, &FrameCost::wholeMs), Reach::FrameP99Ms);
    report.Add("logic_ms", logicMs, Reach::LogicMs);
    report.Add("draw_calls", Quantile(frames, Highest, [](const FrameCost& cost) { return cost.drawn.drawCalls; }),
               Reach::DrawCalls, "the most in any frame");
    report.Add("triangles", Quantile(frames, Highest, [](const FrameCost& cost) { return cost.drawn.triangles; }),
               Reach::Triangles, "the most in any frame");
    // Read now, before any popup covers the camp, but saved after the memory figure, so that
    // encoding the PNG does not count in it.
    const Bitmap picture = camp.Picture();

    OpenEveryPopup(camp);
    report.Add("peak_rss_mb", PeakResidentMegabytes(), Reach::PeakRssMb, "after every popup has been open");
    picture.SavePng(OutputPath("bench.png"));

    // Comes after the memory figure, since 2400 orcs could raise the peak. Four times the crowd
    // may take up to 4.5 times the logic, which leaves a little room above linear growth.
    camp.Populate(4 * FullCamp::UsualCrowd);
    const double crowdedMs = Quantile(camp.TimeFrames(Frames / 4), Median, &FrameCost::logicMs);
    report.Add("growth", crowdedMs / logicMs, Reach::Growth, camp.Describe());
}

void MeasurePopups(Report& report) {
    using enum eSystemLanguage;
    double worstMs = 0;
    std::vector<std::string> worstOfEach;
    for (const eSystemLanguage language : {English, ChineseTraditional, ChineseSimplified, Japanese}) {
        // Each language gets a new camp, which is gone again before the next is built, as there
        // may be one at a time.
        FullCamp camp(language);
        const auto [ms, popup] = OpenEveryPopup(camp);
        worstMs = std::max(worstMs, ms);
        worstOfEach.push_back(fmt::format("{} {:.1f}", popup, ms));
    }
    report.Add("popup_ms", worstMs, Reach::PopupMs, fmt::format("by language: {}", fmt::join(worstOfEach, ", ")));
}

} // namespace
} // namespace tuskhold

int main(int argumentCount, char** arguments) try {
    using namespace tuskhold;
    // A launched program starts out with this one's peak of memory, so the launches come first.
    const std::vector<std::pair<std::string, void (*)(Report&)>> parts{
        {"startup", MeasureStartup}, {"frames", MeasureFrames}, {"popups", MeasurePopups}};
    std::vector<std::string> picked;
    CLI::App parser("Measures the game at its heaviest, and writes the figures to build/bench.json.");
    parser.add_option("parts", picked, "What to measure (default: all)")->check(CLI::IsMember(parts));
    CLI11_PARSE(parser, argumentCount, arguments);

    KeepFreedMemory();
    Report report;
    // Follows the order of `parts`, not the order asked for: `popups startup` still measures
    // startup first.
    for (const auto& [name, measure] : parts) {
        if (picked.empty() || std::ranges::count(picked, name) > 0) {
            measure(report);
        }
    }
    report.WriteJson(OutputPath("bench.json"));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tuskhold_bench: {}\n", error.what());
    return EXIT_FAILURE;
}
