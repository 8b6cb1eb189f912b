#pragma once

#include "engine/core/Names.h"
#include "soak/Tally.h"
#include "ui/UiLineUp.h"

#include <map>
#include <string>

namespace tuskhold {
class HeardLog;
}

namespace tuskhold::soak {

/// Watches one launch of the game from outside for the rules that hold in every frame, and counts the states that it
/// sees entered. A broken rule is an `Error`.
class Watchman {
public:
    explicit Watchman(Tally& counts);

    /// After each frame. It empties the log.
    void Look(HeardLog& log);

    /// The timers that run to a time on the wall clock have been set by it anew.
    void NoteResume() { ++resumes; }

private:
    /// Something that has to move on, to another state or with other `progress`, within `patience` seconds.
    struct Stage {
        std::string_view state;
        std::string progress{};
        double patience = 0;
    };

    struct Stay {
        std::string_view state;
        std::string progress;
        double since = 0;
        double patience = 0;
    };

    void Follow(std::string_view topic, const void* subject, Stage stage);

    template <Enumeration E>
    void List(std::string_view topic, std::initializer_list<E> neverSeen);

    void LookAtOrcs();
    void LookAtShip();
    void LookAtWar();
    void LookAtBoosts();
    void LookAtPopups();
    void LookAtOpening();
    void CountMissions();

    Tally& tally;
    std::map<const void*, Stay> stays;
    std::map<eUI, bool> wasOpen;
    double nextRound = 0;
    int resumes = 0;
    std::int64_t missionsClaimed;
};

} // namespace tuskhold::soak
