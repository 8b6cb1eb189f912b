#pragma once

#include "pacing/Wares.h"

#include <optional>

namespace tuskhold {

/// What happened in one play. Times are seconds since the end of the opening.
class Diary {
public:
    static constexpr double Minute = 60;
    static constexpr double Hour = 60 * Minute;

    /// The sums over a stretch of the play.
    struct Stretch {
        double Income() const { return seconds > 0 ? earned / seconds : 0; }
        double Orcs() const { return seconds > 0 ? orcSeconds / seconds : 0; }

        /// How much of the time the ground that paid best had no room.
        double GroundLoad() const { return seconds > 0 ? groundFullSeconds / seconds : 0; }

        /// How much of the time no gate stood idle.
        double GateLoad() const { return seconds > 0 ? gatesBusySeconds / seconds : 0; }

        /// The grounds, if they could not keep up. Otherwise they lacked orcs: for want of gates, or else of landings.
        eWorks Bottleneck() const;

        double seconds = 0;
        double earned = 0; ///< By trainings and graduations, without offers, missions and wars.
        double orcSeconds = 0;
        double groundFullSeconds = 0;
        double gatesBusySeconds = 0;
    };

    struct Purchase {
        double time;
        Ware ware;
    };

    struct War {
        std::string id;
        double start;
        std::optional<double> end{};
        bool isWon = false;
    };

    double Now() const { return now; }

    /// The whole minutes from the one that holds `from` up to the one that holds `to`.
    Stretch Between(double from, double to) const;

    std::vector<Purchase> PurchasesOf(eWare kind) const;

    /// Moves the time on by a frame in which the camp earned that much, and looks at the camp.
    void NoteFrame(double seconds, double earned);

    std::optional<double> firstCoin;
    std::vector<Purchase> purchases;
    std::vector<War> wars;
    std::vector<double> claims; ///< When each mission's reward was taken.

private:
    double now = 0;
    std::vector<Stretch> minutes;
};

/// As in "2:05:30".
std::string ClockText(double seconds);

} // namespace tuskhold
