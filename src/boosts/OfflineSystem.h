#pragma once

#include "engine/tasks/Task.h"
#include "foundation/core/BigAmount.h"

namespace tuskhold {

/// Pays for the time in which the game was closed or in the background. `GameSystem` owns it.
class OfflineSystem {
public:
    /// In minutes: the shortest absence that pays, and the longest that counts unless the player has raised the limit.
    static constexpr int OFFLINE_TIME_MIN = 3;
    static constexpr int OFFLINE_TIME_LIMIT = 120;

    /// The minutes that count now: an hour more for each raise of the last day.
    static int TimeLimit();

    /// What that many minutes earn at the present income rate, not rounded.
    static BigAmount Earnings(int minutes);

    void Init() { OfflineMoney(); }
    void MathOffline() { OfflineMoney(); }

private:
    void OfflineMoney();
    void ShowOffline(int totalMin);
    Task Announce();

    BigAmount unannounced; ///< Paid, but not yet handed to the popup that brings it to the counter.
    TaskHandle announcing;
};

} // namespace tuskhold
