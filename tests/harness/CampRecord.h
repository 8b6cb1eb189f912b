#pragma once

#include <map>
#include <string>
#include <vector>

namespace tuskhold {

/// A saved game past the opening, described by what has been bought. All gates share a level, and so do all grounds.
///
///     Game game({.record = CampRecord{.grounds = {"T1"}, .capacity = 3}.ToJson()});
struct CampRecord {
    /// Every gate and ground, upgraded far enough that all of them have work.
    static CampRecord Busy();

    std::string ToJson() const;

    std::string money = "0";
    int shipTime = 1;
    int shipSeats = 1;
    int gates = 1;
    int gateTime = 1;
    std::vector<std::string> grounds{}; ///< Besides the golem, which every camp has.
    int reward = 1;
    int time = 1;
    int capacity = 1;
    int line = 1;
    std::map<std::string, int> epics{}; ///< Levels by the upgrade's name.
};

} // namespace tuskhold
