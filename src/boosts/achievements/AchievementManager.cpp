/*
 * Moves missions from processing to achieved to completed as counters grow. `AddRecordValue`
 * raises a counter and tests the open missions that watch it, and `Complete` closes an achieved
 * one, opens the next and pays. `achievementNowStates` points into the player's record, while
 * `achievementNowTasks` is a list of open ids rebuilt from it. `Initialize` has to run first,
 * since the pointer is null until then.
 */
#include "boosts/achievements/AchievementManager.h"

#include "boosts/achievements/AchievementTable.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"

namespace tuskhold {
namespace {

const AchievementTable& Missions() {
    return ResourceStation::LoadJson<AchievementTable>();
}

std::int64_t& AchievementRecord(const std::string& type) {
    return PlayerDataSystem::Instance().AchievementRecords()[type];
}

/// Titles from `first` on stand for the ids that end in the digits from `firstDigit` to `lastDigit`.
eAchievementTypeTitle NumberedTitle(std::string_view id, char letter, char firstDigit, char lastDigit,
                                    eAchievementTypeTitle first) {
    if (id.size() != 2 || id[0] != letter || id[1] < firstDigit || id[1] > lastDigit) {
        return eAchievementTypeTitle::Orc;
    }
    // Relies on the titles standing in the enum in the order of the digits: "T3" is two places
    // after `Axe`, which is `Fist`.
    return static_cast<eAchievementTypeTitle>(static_cast<int>(first) + id[1] - firstDigit);
}

void LogUnknown(std::string_view id) {
    Log::Error("AchievementNowStates not Contains {0}", id);
}

} // namespace

eAchievementTypeTitle TitleOfGround(std::string_view id) {
    return NumberedTitle(id, 'T', '1', '7', eAchievementTypeTitle::Axe);
}

eAchievementTypeTitle TitleOfGate(std::string_view id) {
    // The ids count from 0 and the titles from 1, so "G0" is `Gate1` and "G7" is `Gate8`.
    return NumberedTitle(id, 'G', '0', '7', eAchievementTypeTitle::Gate1);
}

std::string AchievementManager::AchievementType(eAchievementTypeTitle title, eAchievementTypeContent content) {
    return fmt::format("{0}_{1}", EnumName(title), EnumName(content));
}

void AchievementManager::Initialize() {
    achievementNowStates = &PlayerDataSystem::Instance().AchievementStates();
    achievementNowTasks.clear();
    for (const auto& [id, state] : *achievementNowStates) {
        if (!Missions().Contains(id)) {
            Log::Warning("The saved mission {0} is not in the table", id);
        } else if (state.RewardState != eAchievementState::Completed) {
            // Completed missions stay in the record but not in this list. Their states are still
            // needed, because `AddNewFreshTask` takes an id without a state for a new mission.
            achievementNowTasks.push_back(id);
        }
    }
    Check();
}

void AchievementManager::AddRecordValue(const std::string& type) {
    // A counter at its largest value stays there, as signed overflow would be undefined.
    if (std::int64_t& counter = AchievementRecord(type); counter < std::numeric_limits<std::int64_t>::max()) {
        ++counter;
    }
    // The loop walks the list of open missions, and `UpdateAchievementState` can raise the
    // observers. An observer must therefore not call `Complete` from there, which would change the
    // list under the loop.
    for (const std::string& id : achievementNowTasks) {
        if (Missions().Type(id) == type) {
            UpdateAchievementState(id);
        }
    }
}

std::int64_t AchievementManager::NowValue(const std::string& type) {
    return AchievementRecord(type);
}

eAchievementState AchievementManager::AchievementState(std::string_view id) const {
    const auto found = achievementNowStates->find(id);
    if (found == achievementNowStates->end()) {
        LogUnknown(id);
        return eAchievementState::Processing;
    }
    return found->second.RewardState;
}

void AchievementManager::SetAchievementState(std::string_view id, eAchievementState state) {
    // Looks the id up without inserting it. A stray entry would make `AddNewFreshTask` pass over
    // that mission.
    if (achievementNowStates->contains(id)) {
        achievementNowStates->at(id).RewardState = state;
    } else {
        LogUnknown(id);
    }
}

bool AchievementManager::IsNowMission(eAchievementTypeTitle title, eAchievementTypeContent content) const {
    return IsWatched(AchievementType(title, content));
}

// The id is a copy because a caller may hand in an element of `GetList`, which the erase below
// would overwrite or destroy.
bool AchievementManager::Complete(std::string id) {
    if (AchievementState(id) != eAchievementState::Achieved) {
        return false;
    }
    const AchievementData& data = Missions().Data(id);
    // Set before the payment, so a second call for the same id answers false and pays nothing.
    SetAchievementState(id, eAchievementState::Completed);
    std::erase(achievementNowTasks, id);

    // Trainings are counted for each mission anew; every other counter is a running total.
    if (data.Type == AchievementType(eAchievementTypeTitle::Orc, eAchievementTypeContent::Trained) &&
        !IsWatched(data.Type)) {
        // Comes after the erase, so that the finished mission no longer counts as a watcher, and
        // before `AddNewFreshTask`, which compares the next mission with this counter. A following
        // mission with `Times` 10 then needs ten new trainings.
        AchievementRecord(data.Type) = 0;
    }
    AddNewFreshTask();

    // Last, because paying gems saves the record, which must hold the next mission by then.
    GetReward(data);
    return true;
}

void AchievementManager::Check() const {
    otherUpdate.Raise(ClaimableCount());
}

void AchievementManager::JoinObserver(ObserverUpdate observer) {
    // Called before it is stored, because the move leaves `observer` without a dependable value.
    observer(ClaimableCount());
    otherUpdate.Add(std::move(observer));
}

int AchievementManager::ClaimableCount() const {
    return static_cast<int>(std::ranges::count(achievementNowTasks, eAchievementState::Achieved,
                                               [this](const std::string& id) { return AchievementState(id); }));
}

bool AchievementManager::IsWatched(std::string_view type) const {
    return std::ranges::any_of(achievementNowTasks,
                               [type](const std::string& id) { return Missions().Type(id) == type; });
}

void AchievementManager::UpdateAchievementState(const std::string& id) {
    const AchievementData& data = Missions().Data(id);
    // Only a mission in processing moves on, so further counts past `Times` neither change the
    // state nor raise the observers again.
    if (NowValue(data.Type) >= data.Times && AchievementState(id) == eAchievementState::Processing) {
        SetAchievementState(id, eAchievementState::Achieved);
        Check();
    }
}

void AchievementManager::AddNewFreshTask() {
    for (const std::string& id : Missions().GetListID()) {
        // `try_emplace` succeeds only for an id without a state, so this opens the first such
        // mission in the table's order, and none when all have been opened.
        if (achievementNowStates->try_emplace(id).second) {
            achievementNowTasks.push_back(id);
            // A running total may be high enough already: with a counter of 25, a mission with
            // `Times` 20 need not wait for another action.
            UpdateAchievementState(id);
            return;
        }
    }
}

// A `ProfitType` other than these two pays nothing.
void AchievementManager::GetReward(const AchievementData& data) {
    if (data.ProfitType == AchievementData::GemProfit) {
        ValueSystem::Instance().AddGem(static_cast<int>(data.ProfitValue), false);
    } else if (data.ProfitType == AchievementData::MoneyProfit) {
        ValueSystem::Instance().AddMoney(data.ProfitValue, false);
    }
}

} // namespace tuskhold
