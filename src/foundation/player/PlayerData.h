#pragma once

#include "foundation/core/Common.h"
#include "foundation/core/IdMap.h"
#include "foundation/tables/EpicUpgradesTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tuskhold {

/// The parts of the tutorial that are done, as flags.
enum class eFeatureTip { None = 0, UnlockTraining = 1, UpgradeCapacity = 2, GameOpening = 4 };

constexpr eFeatureTip operator|(eFeatureTip left, eFeatureTip right) {
    return static_cast<eFeatureTip>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr eFeatureTip operator&(eFeatureTip left, eFeatureTip right) {
    return static_cast<eFeatureTip>(static_cast<int>(left) & static_cast<int>(right));
}

/// A mission is counting, has reached its target, or has paid its reward.
enum class eAchievementState : std::uint8_t { Processing, Achieved, Completed };

struct ShipValueState {
    int TimeLevel = 1;
    int CountLevel = 1;
};

struct GateValueState {
    bool IsUnlock = false;
    int TimeLevel = 1;
};

struct TrainingValueState {
    bool IsUnlock = false;
    int RewardLevel = 1;
    int TimeLevel = 1;
    int SpaceLevel = 1;
    int LineLevel = 1;
    BigAmount MoneyPer; ///< For each finished training, before bonuses. `PlayerDataSystem` keeps it up to date.
};

struct WarValueState {
    std::string ID;   ///< "" in peace.
    int NowCount = 0; ///< Orcs sent so far.
    DateTime WarEndTime = Common::Now();
};

struct ExpeditionValueState {
    bool IsUnlock = false;
    int CountLevel = 1;
    int NowCount = 0; ///< Orcs seated.
    DateTime ComeBackTime = Common::Now();
};

struct AchievementState {
    eAchievementState RewardState = eAchievementState::Processing;
};

/// The player's whole progress. As it is constructed, it is a new game.
struct PlayerData {
    /// Throws an `Error` for a text that is no usable record. Members may be missing or unknown.
    static PlayerData FromJson(std::string_view text);
    std::string ToJson() const;

    std::string AppVersion;
    DateTime CloseAppTime = Common::Now(); ///< Offline earnings count from here.

    // The machine's own clock at `CloseAppTime`, and the start of the machine in which it was read: "" when unknown.
    std::string CloseAppBoot;
    TimeSpan CloseAppSinceBoot{0};

    eFeatureTip FeatureTip = eFeatureTip::None;
    BigAmount Money = 2000;
    int Gem = 0;
    ShipValueState shipValueState;
    IdMap<GateValueState> GateValueStates;
    IdMap<TrainingValueState> TrainingValueStates;
    std::vector<std::string> FinishWar;
    WarValueState warValueState;
    IdMap<ExpeditionValueState> ExpeditionValueStates;
    IdMap<std::int64_t> AchievementRecords;
    IdMap<AchievementState> AchievementNowStates;
    tsl::ordered_map<eEpicUpgrades, int> EpicUpgradesValueState;
    DateTime OfflineGetGem; ///< From when the offline videos may pay gems again.
    std::vector<DateTime> OfflineWatchAds;
};

} // namespace tuskhold
