#pragma once

#include "engine/core/Signal.h"
#include "foundation/core/Singleton.h"
#include "foundation/player/PlayerData.h"

namespace tuskhold {

struct AchievementData;

// A counter is named after what was done (the content) to what (the title), as in "Axe_Speed".
enum class eAchievementTypeTitle : std::uint8_t {
    Axe,
    Swamp,
    Fist,
    Bow,
    Catapult,
    Desert,
    Magic,
    Ship,
    Gate,
    Gate1,
    Gate2,
    Gate3,
    Gate4,
    Gate5,
    Gate6,
    Gate7,
    Gate8,
    Orc,
};
enum class eAchievementTypeContent : std::uint8_t { Value, Speed, Capacity, Size, Frequency, Seats, Build, Trained };

/// `Orc` for an id that has no title of its own.
eAchievementTypeTitle TitleOfGround(std::string_view id);
eAchievementTypeTitle TitleOfGate(std::string_view id);

/// Counts what the player does, and moves the open missions on. Counters and states live in the player's record.
class AchievementManager : public Singleton<AchievementManager> {
public:
    using ObserverUpdate = std::function<void(int claimable)>;

    static std::string AchievementType(eAchievementTypeTitle title, eAchievementTypeContent content);

    void Initialize();

    /// Counts one action.
    void AddRecordValue(const std::string& type);
    void AddRecordValue(eAchievementTypeTitle title, eAchievementTypeContent content) {
        AddRecordValue(AchievementType(title, content));
    }
    static std::int64_t NowValue(const std::string& type);

    /// An id that the record lacks is logged as an error, and reads as `Processing`.
    eAchievementState AchievementState(std::string_view id) const;
    void SetAchievementState(std::string_view id, eAchievementState state);

    /// Whether an open mission watches that counter.
    bool IsNowMission(eAchievementTypeTitle title, eAchievementTypeContent content) const;

    /// The ids of the missions that are open, claimable or not, oldest first.
    const std::vector<std::string>& GetList() const { return achievementNowTasks; }

    /// Pays a claimable mission and opens the next. Answers whether it did.
    bool Complete(std::string id);

    /// Tells the observers how many missions can be claimed.
    void Check() const;

    /// Tells the new observer at once.
    void JoinObserver(ObserverUpdate observer);

private:
    int ClaimableCount() const;
    bool IsWatched(std::string_view type) const;
    void UpdateAchievementState(const std::string& id);
    void AddNewFreshTask();
    static void GetReward(const AchievementData& data);

    IdMap<tuskhold::AchievementState>* achievementNowStates = nullptr;
    std::vector<std::string> achievementNowTasks; ///< The open missions' ids.
    Signal<int> otherUpdate;
};

} // namespace tuskhold
