/*
 * Measures a diary against the pacing targets, and lists it as text. Each target has a function
 * that draws its figures from the diary, compares them with a limit and words the outcome, met or
 * not; Judge gathers these with their limits. An event that did not happen gets an infinite time,
 * so it misses any latest time without a case of its own. The two lists work apart from the
 * verdicts and judge nothing.
 */
#include "pacing/Report.h"

#include "boosts/achievements/AchievementTable.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"

#include <algorithm>
#include <limits>
#include <map>

namespace tuskhold {
namespace {

constexpr double Minute = Diary::Minute;
constexpr double Hour = Diary::Hour;
constexpr double Never = std::numeric_limits<double>::infinity();

/// Income and bottlenecks are judged over stretches this long, which even out the offers.
constexpr double Window = 5 * Minute;

std::string TimeText(double time) {
    return time < Never ? ClockText(time) : "never";
}

// Both ends of the range still count as met. Too early is a miss as well: the eighth ground after
// 3 hours fails a range of 4 to 10. An earliest time of 0 only shortens the wording to "by".
Verdict Falls(std::string_view what, double time, double earliest, double latest) {
    const std::string range = earliest > 0 ? fmt::format("from {} to", ClockText(earliest)) : "by";
    return {earliest <= time && time <= latest,
            fmt::format("{}: {} ({} {})", what, TimeText(time), range, ClockText(latest))};
}

// Takes the diary's purchases to be in order of time, so the front one is the earliest.
double FirstPurchase(const Diary& diary) {
    return diary.purchases.empty() ? Never : diary.purchases.front().time;
}

double BuiltAt(const Diary& diary, std::string_view ground) {
    // Kept in a local, since the iterator found below points into it.
    const std::vector<Diary::Purchase> grounds = diary.PurchasesOf(eWare::Ground);
    const auto built = std::ranges::find(grounds, ground, [](const auto& purchase) { return purchase.ware.id; });
    return built != grounds.end() ? built->time : Never;
}

// The first won war in the diary's order decides, and one without an end counts as never.
double FirstVictory(const Diary& diary) {
    const auto won = std::ranges::find_if(diary.wars, &Diary::War::isWon);
    return won != diary.wars.end() ? won->end.value_or(Never) : Never;
}

/// From one purchase with money to the next, so that saving up counts as waiting too.
Verdict WaitsAreShort(const Diary& diary, double until, double limit) {
    // Waiting starts at the first coin, or at 0 if none ever came in.
    double last = diary.firstCoin.value_or(0);
    double longest = 0;
    double longestFrom = 0;
    const auto waitUntil = [&](double time) {
        // A wait counts in full if it starts before the limit, even when it ends after it. Up to
        // 30 minutes, purchases at 1790 s and 1900 s make a wait of 110 s, which is over the 90
        // allowed.
        if (last < until && time - last > longest) {
            longest = time - last;
            longestFrom = last;
        }
        // A purchase may come before the first coin and must not move the start back. With the
        // coin at 60 s and purchases at 3 s and 100 s, the first changes nothing and the second
        // ends a wait of 40 s.
        last = std::max(last, time);
    };
    for (const auto& [time, ware] : diary.purchases) {
        if (ware.currency == ItemType::Money) {
            waitUntil(time);
        }
    }
    // The time from the last purchase to the end of play is a wait too. Without this, a player
    // that stopped buying would go unnoticed.
    waitUntil(diary.Now());
    return {longest <= limit, fmt::format("longest wait until {}: {:.0f} s, from {} (at most {} s)", ClockText(until),
                                          longest, ClockText(longestFrom), limit)};
}

/// The window before each purchase against the one that follows the window after it.
Verdict GroundsLiftIncome(const Diary& diary) {
    constexpr double ClearLift = 2;
    Verdict verdict{true, "income lifted by each ground:"};
    for (const auto& [time, ware] : diary.PurchasesOf(eWare::Ground)) {
        // A ground bought at minute 20 compares minutes 25 to 30 with minutes 15 to 20. Income
        // going from 100 to 250 gives x2.5 and passes, while 190 gives x1.9 and fails.
        const double lift =
            diary.Between(time + Window, time + (2 * Window)).Income() / diary.Between(time - Window, time).Income();
        // Once false it stays false, but the loop goes on so that the text lists every ground.
        verdict.isMet = verdict.isMet && lift >= ClearLift;
        verdict.text += fmt::format(" {} x{:.1f}", ware.id, lift);
    }
    verdict.text += fmt::format(" (at least x{})", ClearLift);
    return verdict;
}

Verdict BottlenecksTakeTurns(const Diary& diary) {
    constexpr int LeastTurns = 3;
    std::map<eWorks, int> turns;
    // Only whole windows count. A play of 62 minutes has 12 of them and leaves out its last 2
    // minutes; 8 hours have 96.
    for (int window = 0; (window + 1) * Window <= std::min(PacedTime, diary.Now()); ++window) {
        ++turns[diary.Between(window * Window, (window + 1) * Window).Bottleneck()];
    }
    Verdict verdict{true, "minutes as the bottleneck:"};
    for (const eWorks works : {eWorks::Ship, eWorks::Gates, eWorks::Grounds}) {
        // A part that never was the bottleneck has no entry yet, and the lookup adds it with a
        // count of 0. Three turns of 5 minutes make the 15 minutes that the text asks for.
        verdict.isMet = verdict.isMet && turns[works] >= LeastTurns;
        verdict.text += fmt::format(" {} {}", EnumName(works), turns[works] * Window / Minute);
    }
    verdict.text += fmt::format(" (at least {})", LeastTurns * Window / Minute);
    return verdict;
}

Verdict CampFillsQuickly(const Diary& diary) {
    constexpr double QuarterHour = 15 * Minute;
    constexpr double Crowd = 50;
    // Looks at minutes 10 to 15 only.
    const double orcs = diary.Between(QuarterHour - Window, QuarterHour).Orcs();
    return {orcs >= Crowd,
            fmt::format("orcs in the camp after a quarter of an hour: {:.0f} (at least {})", orcs, Crowd)};
}

Verdict WarsAreWon(const Diary& diary) {
    const int count = ResourceStation::LoadJson<WarTable>().Count();
    const auto won = std::ranges::count_if(diary.wars, &Diary::War::isWon);
    // Each attempt has to be a win: with 10 wars in the table, 10 wins in 11 attempts fail.
    return {won == count && won == std::ssize(diary.wars),
            fmt::format("wars won: {} of {}, in {} attempts", won, count, diary.wars.size())};
}

Verdict MissionsAreMet(const Diary& diary) {
    const int count = ResourceStation::LoadJson<AchievementTable>().Count();
    return {std::ssize(diary.claims) == count,
            fmt::format("missions met: {} of {}, the last at {}", diary.claims.size(), count,
                        TimeText(diary.claims.empty() ? Never : diary.claims.back()))};
}

Verdict GemsSuffice(const Diary& diary) {
    constexpr int SomeLevels = 3;
    const auto& epics = ResourceStation::LoadJson<EpicUpgradesTable>();
    // Starts at the largest number so that the first upgrade replaces it. The weakest upgrade
    // decides: levels 7, 5 and 2 give 2, which is short of 3.
    int lowest = std::numeric_limits<int>::max();
    for (const std::string& id : epics.GetListID()) {
        lowest = std::min(lowest, PlayerDataSystem::Instance().GetEpicUpgradesValueState(epics.Type(id)));
    }
    // A vehicle paid for with money does not count here.
    const bool hasVehicle = std::ranges::any_of(diary.PurchasesOf(eWare::Vehicle), [](const auto& purchase) {
        return purchase.ware.currency == ItemType::Gem;
    });
    return {hasVehicle && lowest >= SomeLevels,
            fmt::format("gems bought {} vehicle, and {} or more levels of every epic upgrade (at least {})",
                        hasVehicle ? "the" : "no", lowest, SomeLevels)};
}

} // namespace

// The order here is the order in the report. Waits are judged twice, strictly for the first half
// hour and loosely up to PacedTime. Only the eighth ground has an earliest time.
std::vector<Verdict> Judge(const Diary& diary) {
    constexpr double AtOnce = 5;
    return {
        Falls("first purchase", FirstPurchase(diary), 0, AtOnce),
        Falls("first coin", diary.firstCoin.value_or(Never), 0, 2 * Minute),
        WaitsAreShort(diary, 30 * Minute, 90),
        WaitsAreShort(diary, PacedTime, 10 * Minute),
        CampFillsQuickly(diary),
        Falls("T2 built", BuiltAt(diary, "T2"), 0, 10 * Minute),
        Falls("first war won", FirstVictory(diary), 0, 45 * Minute),
        Falls("eighth ground built", BuiltAt(diary, "T7"), 4 * Hour, 10 * Hour),
        GroundsLiftIncome(diary),
        BottlenecksTakeTurns(diary),
        WarsAreWon(diary),
        MissionsAreMet(diary),
        GemsSuffice(diary),
    };
}

std::string ListMilestones(const Diary& diary) {
    // Purchases arrive kind by kind and wars after them; the map sorts them into one course of
    // time. It has to be a multimap, or one of two events at the same moment would be lost.
    std::multimap<double, std::string> milestones;
    for (const eWare kind : {eWare::Ground, eWare::Gate, eWare::Vehicle}) {
        for (const auto& [time, ware] : diary.PurchasesOf(kind)) {
            milestones.emplace(time, fmt::format("{} {} bought for {} ({})", EnumName(kind), ware.id,
                                                 Common::BigNumberString(ware.price), EnumName(ware.currency)));
        }
    }
    for (const Diary::War& war : diary.wars) {
        // A war still being fought has no end, and so gets no line.
        if (war.end) {
            milestones.emplace(*war.end, fmt::format("War {} {} after {:.0f} of its {} minutes", war.id,
                                                     war.isWon ? "won" : "lost", (*war.end - war.start) / Minute,
                                                     ResourceStation::LoadJson<WarTable>().Time(war.id)));
        }
    }
    std::string list;
    for (const auto& [time, text] : milestones) {
        list += fmt::format("{:>9}  {}\n", ClockText(time), text);
    }
    return list;
}

std::string ListStretches(const Diary& diary, double length) {
    std::string list = "     from  income/s  orcs  purchases  missions  gates busy  ground full  bottleneck\n";
    // The length must be above zero, or the loop would not end. A last stretch that play did not
    // fill gets no line: 62 minutes in steps of 10 give six.
    for (int index = 0; (index + 1) * length <= diary.Now(); ++index) {
        const double from = index * length;
        // The end is left out, so that a purchase exactly between two stretches is counted once,
        // in the later one.
        const auto isWithin = [from, length](double time) { return from <= time && time < from + length; };
        const Diary::Stretch stretch = diary.Between(from, from + length);
        list += fmt::format("{:>9}  {:8.2e}  {:4.0f}  {:9}  {:8}  {:10.2f}  {:11.2f}  {}\n", ClockText(from),
                            stretch.Income(), stretch.Orcs(),
                            std::ranges::count_if(diary.purchases, isWithin, &Diary::Purchase::time),
                            std::ranges::count_if(diary.claims, isWithin), stretch.GateLoad(), stretch.GroundLoad(),
                            EnumName(stretch.Bottleneck()));
    }
    return list;
}

} // namespace tuskhold
