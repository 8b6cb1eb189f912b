#pragma once

#include "pacing/Diary.h"

// These also ask the game that was played, which must still be there.

namespace tuskhold {

/// Every play lasts at least this long, since the targets look that far.
inline constexpr double PacedTime = 8 * Diary::Hour;

/// How a play measures up to one target.
struct Verdict {
    bool isMet;
    std::string text;
};

std::vector<Verdict> Judge(const Diary& diary);

/// When each ground, gate and vehicle was bought and each war ended, a line for each.
std::string ListMilestones(const Diary& diary);

/// The camp's figures for each stretch of that length, a line for each.
std::string ListStretches(const Diary& diary, double length);

} // namespace tuskhold
