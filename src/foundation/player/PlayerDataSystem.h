#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/SLMaster.h"

namespace tuskhold {

/// Owns the player's record, and is the game's only way to it.
///
/// A state that it hands out is the record's own and keeps its address; it is added, with its defaults, the first
/// time its id is named. Operations marked "Saves" store the whole record; other changes go with the next save.
class PlayerDataSystem : public Singleton<PlayerDataSystem> {
public:
    static constexpr int MostOfflineWatchAds = 6;

    PlayerDataSystem();
    ~PlayerDataSystem();

    void Init() { Load(); }

    /// Also brings the record's dates into the terms of the wall clock as it is now; see `MoveDates`.
    void Load();

    /// Where the files of a record that could not be read were put; empty when all was well.
    const std::vector<std::string>& KeptFiles() const { return slMaster->KeptFiles(); }

    /// The save of a pause or a quit, also made now and then during play: stamps the version and the time of closing
    /// first.
    void SaveData();
    void Save();

    /// Whether the last save failed, so that the record on disk is older than this one.
    bool LastSaveFailed() const { return slMaster->LastSaveFailed(); }
    void Delete();

    const std::string& GetAppVersion() const { return playerData.AppVersion; }
    void SetAppVersion(std::string version) { playerData.AppVersion = std::move(version); }
    DateTime GetCloseAppTime() const { return playerData.CloseAppTime; }

    /// Sets the time of closing, with the machine's own clock as it read then, where it has one.
    void SetCloseAppTime(const ClockReading& reading);

    /// Moves every date that the record keeps by that much, so that a change of the wall clock changes no time left
    /// and no due date. The minimum, which stands for never, stays.
    void MoveDates(TimeSpan change);
    eFeatureTip GetFeatureTip() const { return playerData.FeatureTip; }
    void SetFeatureTip(eFeatureTip tips) { playerData.FeatureTip = tips; }

    const BigAmount& GetMoney() const { return playerData.Money; }
    void SetMoney(const BigAmount& money) { playerData.Money = money; }
    int GetGem() const { return playerData.Gem; }
    void SetGem(int gem); ///< Saves.

    ShipValueState& GetShipValueState() { return playerData.shipValueState; }
    void SetShipValueState(const ShipValueState& state) { playerData.shipValueState = state; }
    void UpgradeShipTime() { ++playerData.shipValueState.TimeLevel; }
    void UpgradeShipCount() { ++playerData.shipValueState.CountLevel; }

    void CheckGateValueState(std::string_view id) { GetGateValueState(id); }
    GateValueState& GetGateValueState(std::string_view id);
    void SetGateValueState(std::string_view id, const GateValueState& state) { GetGateValueState(id) = state; }
    void UnlockGate(std::string_view id) { GetGateValueState(id).IsUnlock = true; }
    void UpgradeGateCD(std::string_view id) { ++GetGateValueState(id).TimeLevel; }

    void CheckTrainingValueState(std::string_view id) { GetTrainingValueState(id); }
    TrainingValueState& GetTrainingValueState(std::string_view id);

    /// Call it after a level was raised, also with the live state: it works out the money per training anew.
    void SetTrainingValueState(std::string_view id, const TrainingValueState& state);
    void SetTrainingMoneyPer(std::string_view id);
    void UnlockTraining(std::string_view id) { GetTrainingValueState(id).IsUnlock = true; }

    /// The income rate: what one training at every unlocked ground pays, before bonuses.
    BigAmount GetTrainingMoneyPer();

    void AddFinishWar(std::string_view warID); ///< Saves, unless that war was won before.
    bool IsFinishWar(std::string_view warID) const;
    int FinishWarCount() const { return static_cast<int>(playerData.FinishWar.size()); }
    bool IsWar() const { return !playerData.warValueState.ID.empty(); }
    WarValueState& GetWarValueState() { return playerData.warValueState; }
    void SetWarValueState(const WarValueState& state); ///< Saves.
    void AddWarValueStateNowCount(int addCount);       ///< Saves.

    void CheckExpeditionValueState(std::string_view id) { GetExpeditionValueState(id); }
    ExpeditionValueState& GetExpeditionValueState(std::string_view id);
    void SetExpeditionValueState(std::string_view id, const ExpeditionValueState& state);
    void UnlockExpedition(std::string_view id); ///< Saves.
    void UpgradeExpedtionCountLevel(std::string_view id) { ++GetExpeditionValueState(id).CountLevel; }
    void SetExpedtionNowCount(std::string_view id, int nowCount);              ///< Saves.
    void SetExpedtionComeBackTime(std::string_view id, DateTime comeBackTime); ///< Saves.

    /// Takes on those of the first three missions that the record does not know yet.
    void CheckPlayerAchievement();
    IdMap<AchievementState>& AchievementStates();
    IdMap<std::int64_t>& AchievementRecords() { return playerData.AchievementRecords; }

    void CheckEpicUpgradesValueState(eEpicUpgrades type) { GetEpicUpgradesValueState(type); }

    /// The upgrade's level; 0 when it was never bought.
    int GetEpicUpgradesValueState(eEpicUpgrades type) { return playerData.EpicUpgradesValueState[type]; }
    void UpgradeEpicUpgradesValueState(eEpicUpgrades type); ///< Saves.

    /// No later than a day from now.
    DateTime GetOfflineGetGem();
    void SetOfflineGetGem(DateTime time) { playerData.OfflineGetGem = time; }

    /// The bonus is due again a day after it was paid, so a later date was stamped by a clock that has since been put
    /// right: it is then counted from now.
    void CheckOfflineGetGem();

    /// Forgets the offline videos that were watched more than a day ago, and counts those dated ahead of now, by a
    /// clock that has since been put right, as watched now.
    void CheckOfflineWatchAds();

    /// How many were watched in the last day.
    int GetOfflineWatchAds();

    /// Notes one more, up to `MostOfflineWatchAds`.
    void SetOfflineWatchAds(DateTime dateTime);

private:
    /// The clock as it was at the time of closing.
    ClockReading CloseAppReading() const;

    /// What the wall clock was set between the time of closing and now, as far as the clocks can tell.
    TimeSpan ClockChangeSinceClose() const;

    PlayerData playerData;
    std::unique_ptr<SLMaster> slMaster = SLMaster::GetSLMaster();
    bool isLoaded = false;
    int clockTicket = 0;
};

} // namespace tuskhold
