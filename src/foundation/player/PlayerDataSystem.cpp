/*
 * Holds the player's record, hands out and changes its parts, and passes it to slMaster for
 * storing. Loading replaces the record, allows saving, shifts the stored dates by the clock change
 * since closing, and then applies the offline limits. Later clock changes reach the same shift
 * through a callback that lives as long as this object. States kept by id appear when first asked
 * for, and the money per training is derived from the tables rather than set by hand.
 */
#include "foundation/player/PlayerDataSystem.h"

#include "boosts/achievements/AchievementTable.h"
#include "engine/device/Device.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "foundation/tables/EconomyTables.h"

namespace tuskhold {

PlayerDataSystem::PlayerDataSystem()
    : clockTicket(App().ClockChanged().Add([this](TimeSpan change) { MoveDates(change); })) {}

PlayerDataSystem::~PlayerDataSystem() {
    // The callback captured this object, so it has to be removed before the object goes.
    App().ClockChanged().Remove(clockTicket);
}

void PlayerDataSystem::Load() {
    playerData = slMaster->Load();
    isLoaded = true;
    // Must come before the two checks below, which compare dates with the present clock. Dates not
    // yet shifted could be cut back as lying ahead or forgotten as too old.
    MoveDates(ClockChangeSinceClose());

    // So that the next save corrects them, whether or not the offline limits are looked at in this run.
    CheckOfflineWatchAds();
    CheckOfflineGetGem();
}

void PlayerDataSystem::SaveData() {
    SetAppVersion(TheDevice().AppVersion());
    // Save by itself leaves this stamp alone, so it has to be set before the record is stored.
    SetCloseAppTime(App().Reading());
    Save();
}

void PlayerDataSystem::SetCloseAppTime(const ClockReading& reading) {
    playerData.CloseAppTime = reading.wall;
    // An empty string records that the machine gave no clock of its own; CloseAppReading turns it
    // back into a reading without one.
    playerData.CloseAppBoot = reading.boot ? reading.boot->boot : "";
    playerData.CloseAppSinceBoot = reading.boot ? reading.boot->sinceBoot : TimeSpan{0};
}

// If the wall clock is put forward by an hour, an expedition due in 20 minutes gets a date an hour
// later and is still due in 20 minutes.
void PlayerDataSystem::MoveDates(TimeSpan change) {
    const auto move = [change](DateTime& date) {
        if (date != DateTime::Min()) {
            date = date + change;
        }
    };
    move(playerData.CloseAppTime);
    move(playerData.warValueState.WarEndTime);
    for (auto vehicle = playerData.ExpeditionValueStates.begin(); vehicle != playerData.ExpeditionValueStates.end();
         ++vehicle) {
        move(vehicle.value().ComeBackTime);
    }
    move(playerData.OfflineGetGem);
    std::ranges::for_each(playerData.OfflineWatchAds, move);
}

ClockReading PlayerDataSystem::CloseAppReading() const {
    if (playerData.CloseAppBoot.empty()) {
        return {.wall = playerData.CloseAppTime, .boot = std::nullopt};
    }
    return {.wall = playerData.CloseAppTime,
            .boot = BootTime{.boot = playerData.CloseAppBoot, .sinceBoot = playerData.CloseAppSinceBoot}};
}

/// Where the machine keeps no clock of its own, the wall clock is all there is, as it always was. Across a restart of
/// the machine too; but then a time of closing ahead of now can only be a clock that was set back, and the dates go
/// back with it, so that the timers stand as they stood at the quit.
TimeSpan PlayerDataSystem::ClockChangeSinceClose() const {
    const ClockReading now = App().Reading();
    if (!now.boot) {
        return TimeSpan{0};
    }
    const TimeBetween between = Between(CloseAppReading(), now);
    if (between.isMeasured) {
        return between.clockChange;
    }
    // The minimum lets through only a step back. Closed at 12:00 and opened at 11:00 gives minus
    // one hour; opened at 15:00 gives zero, since those three hours may be real time away.
    return std::min(now.wall - playerData.CloseAppTime, TimeSpan{0});
}

void PlayerDataSystem::Save() {
    // Before loading, the record is still a new game, and storing it would overwrite the player's
    // progress. Nothing is stored either while IsDelete answers true.
    if (isLoaded && !PlayerPrefsSystem::IsDelete()) {
        slMaster->Save(playerData);
    }
}

void PlayerDataSystem::Delete() {
    Log::Info("Delete All PlayerData");
    slMaster->DeleteSave();
}

void PlayerDataSystem::SetGem(int gem) {
    playerData.Gem = gem;
    Save();
}

GateValueState& PlayerDataSystem::GetGateValueState(std::string_view id) {
    return FindOrAdd(playerData.GateValueStates, id);
}

TrainingValueState& PlayerDataSystem::GetTrainingValueState(std::string_view id) {
    IdMap<TrainingValueState>& states = playerData.TrainingValueStates;
    // A larger count afterwards shows that the state was just added. Its money is then still the
    // default, so it is worked out before the state is handed out.
    const std::size_t countBefore = states.size();
    TrainingValueState& state = FindOrAdd(states, id);
    if (states.size() != countBefore) {
        SetTrainingMoneyPer(id);
    }
    return state;
}

void PlayerDataSystem::SetTrainingValueState(std::string_view id, const TrainingValueState& state) {
    // The copy comes first because the calculation reads the reward level from the stored state.
    // It also replaces whatever MoneyPer the caller passed in.
    GetTrainingValueState(id) = state;
    SetTrainingMoneyPer(id);
}

void PlayerDataSystem::SetTrainingMoneyPer(std::string_view id) {
    // Goes straight to the map: GetTrainingValueState calls this method for a new state.
    TrainingValueState& state = FindOrAdd(playerData.TrainingValueStates, id);
    const BigAmount& base = ResourceStation::LoadJson<TrainingTable>().RewardValue(id);
    // Rounded down after multiplying: a base of 10 with a reward value of 1.25 pays 12.
    state.MoneyPer = (base * ResourceStation::LoadJson<TrainingRewardTable>().RewardValue(state.RewardLevel)).Floor();
}

BigAmount PlayerDataSystem::GetTrainingMoneyPer() {
    BigAmount rate;
    // Goes by the table's ids, so grounds that the record lacks are added on the way; they start
    // locked and add nothing to the rate.
    for (const std::string& id : ResourceStation::LoadJson<TrainingTable>().GetListID()) {
        if (const TrainingValueState& state = GetTrainingValueState(id); state.IsUnlock) {
            rate += state.MoneyPer;
        }
    }
    return rate;
}

void PlayerDataSystem::AddFinishWar(std::string_view warID) {
    // FinishWarCount is the length of this list, so a war entered twice would be counted twice.
    if (!IsFinishWar(warID)) {
        playerData.FinishWar.emplace_back(warID);
        Save();
    }
}

bool PlayerDataSystem::IsFinishWar(std::string_view warID) const {
    return std::ranges::find(playerData.FinishWar, warID) != playerData.FinishWar.end();
}

void PlayerDataSystem::SetWarValueState(const WarValueState& state) {
    playerData.warValueState = state;
    Save();
}

void PlayerDataSystem::AddWarValueStateNowCount(int addCount) {
    playerData.warValueState.NowCount += addCount;
    Save();
}

ExpeditionValueState& PlayerDataSystem::GetExpeditionValueState(std::string_view id) {
    return FindOrAdd(playerData.ExpeditionValueStates, id);
}

void PlayerDataSystem::SetExpeditionValueState(std::string_view id, const ExpeditionValueState& state) {
    GetExpeditionValueState(id) = state;
}

void PlayerDataSystem::UnlockExpedition(std::string_view id) {
    GetExpeditionValueState(id).IsUnlock = true;
    Save();
}

void PlayerDataSystem::SetExpedtionNowCount(std::string_view id, int nowCount) {
    GetExpeditionValueState(id).NowCount = nowCount;
    Save();
}

void PlayerDataSystem::SetExpedtionComeBackTime(std::string_view id, DateTime comeBackTime) {
    GetExpeditionValueState(id).ComeBackTime = comeBackTime;
    Save();
}

void PlayerDataSystem::CheckPlayerAchievement() {
    for (const std::string& id : ResourceStation::LoadJson<AchievementTable>().TopThree()) {
        // An id that is already present keeps its state, so calling this again resets no mission.
        playerData.AchievementNowStates.try_emplace(id);
    }
}

IdMap<AchievementState>& PlayerDataSystem::AchievementStates() {
    CheckPlayerAchievement();
    return playerData.AchievementNowStates;
}

void PlayerDataSystem::UpgradeEpicUpgradesValueState(eEpicUpgrades type) {
    // Indexing adds a missing upgrade at 0, so the first purchase makes it level 1.
    ++playerData.EpicUpgradesValueState[type];
    Save();
}

DateTime PlayerDataSystem::GetOfflineGetGem() {
    CheckOfflineGetGem();
    return playerData.OfflineGetGem;
}

void PlayerDataSystem::CheckOfflineGetGem() {
    playerData.OfflineGetGem = std::min(playerData.OfflineGetGem, Common::Now().AddDays(1));
}

void PlayerDataSystem::CheckOfflineWatchAds() {
    const DateTime now = Common::Now();
    const DateTime limit = now.AddDays(-1);
    Log::Info("{}", playerData.OfflineWatchAds.size());
    // With now at 12:00, a video from 11:59 yesterday goes and one from exactly 12:00 yesterday
    // stays. One dated 13:00 today also stays, and the loop below sets it to 12:00.
    std::erase_if(playerData.OfflineWatchAds, [limit](DateTime watched) { return watched < limit; });
    for (DateTime& watched : playerData.OfflineWatchAds) {
        watched = std::min(watched, now);
    }
}

int PlayerDataSystem::GetOfflineWatchAds() {
    CheckOfflineWatchAds();
    return static_cast<int>(playerData.OfflineWatchAds.size());
}

void PlayerDataSystem::SetOfflineWatchAds(DateTime dateTime) {
    // Counting drops the outdated entries first, so a full list takes a new one as soon as its
    // oldest has expired. While six remain, the new date is not noted.
    if (GetOfflineWatchAds() < MostOfflineWatchAds) {
        playerData.OfflineWatchAds.push_back(dateTime);
    }
}

} // namespace tuskhold
