/*
 * Checks the running game against a set of rules and throws an Error at the first one broken. Look
 * is the entry point: it reads the log and balances, then passes the state of the ship, war,
 * vehicles, boosts, popups and opening to Follow, and at intervals that of the orcs. Follow
 * remembers for each subject when its state or progress last changed, tallies newly entered states
 * and throws once a subject has stood still for too long. Each caller therefore decides what
 * counts as progress and how long a standstill may last.
 */
#include "soak/Watchman.h"

#include "boosts/Boost.h"
#include "engine/core/Error.h"
#include "foundation/GameSystem.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "harness/Opening.h"
#include "harness/Witnesses.h"
#include "simulation/orc/Orc.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/station/StationGrid.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"
#include "soak/Sights.h"
#include "tutorial/TutorialSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tuskhold::soak {
namespace {

// Seconds of game time.
constexpr double Forever = std::numeric_limits<double>::infinity();
// Added to every patience, so even a stage with a patience of 0 may last 2 seconds.
constexpr double Grace = 2;
// This limits one standstill, not an orc's whole visit, since each new state or progress starts
// the time again.
constexpr double OrcPatience = 180;
constexpr double LandingPatience = 120;
constexpr double BoostPatience = 300;
constexpr double OpeningPatience = 900;

/// What is costly to look at is looked at this often.
constexpr double RoundInterval = 0.5;

// Clearing at the end means that the next call sees just what was logged since. When an error is
// thrown the log is left as it was.
void CheckLog(HeardLog& log) {
    if (!log.errors.empty()) {
        throw Error("the log has the error \"{}\"", log.errors.front());
    }
    log.Clear();
}

/// The shown gems may dip below zero, when gems are spent that have yet to be counted up.
void CheckBalances() {
    const ValueSystem& values = ValueSystem::Instance();
    if (values.Money() < 0 || values.ShowMoney() < 0 || values.Gem() < 0) {
        throw Error("a balance is below zero: {}", BalancesText());
    }
}

// A time already past gives 0, which leaves just the grace period for the game to act on it.
double SecondsUntil(DateTime time) {
    return std::max(TotalSeconds(time - Common::Now()), 0.0);
}

std::int64_t MissionsClaimed() {
    return std::ranges::count(PlayerDataSystem::Instance().AchievementStates(), eAchievementState::Completed,
                              [](const auto& mission) { return mission.second.RewardState; });
}

/// In a line, moving up counts as well as reaching a node.
std::string ProgressOf(const Orc& orc) {
    // Positions are rounded to whole units, so a shuffle from 3.2 to 3.4 is no progress, while one
    // from 3.2 to 3.8 is. Outside the lines, progress is the key of the current node.
    const bool isInLine = orc.StateNow() == eOrcState::WaitGateLine || orc.StateNow() == eOrcState::WaitTrainingLine;
    return isInLine ? fmt::format("{:.0f},{:.0f}", orc.Position().x, orc.Position().z) : orc.currentNodeKey;
}

} // namespace

// The missions already claimed are read here as the starting point, so a loaded record's old
// claims aren't counted. The player data must be loaded before a watchman is made.
Watchman::Watchman(Tally& counts) : tally(counts), missionsClaimed(MissionsClaimed()) {
    // Those that are left out are over within the frame that enters them, or are not used by the game.
    using enum eOrcState;
    List("orc", {None, ChooseGate, CheckGate, ChooseTraining, CheckTraining, CheckFinal, MoveOutGame});
    List("ship", {eShipState::None});
    List("vehicle", {eExpeditionState::None});
    List("popup", {eUI::None, eUI::Quit});
    tally.Add("camp", "Full", 0);
}

template <Enumeration E>
void Watchman::List(std::string_view topic, std::initializer_list<E> neverSeen) {
    for (const E member : MembersOf<E>()) {
        if (std::ranges::count(neverSeen, member) == 0) {
            tally.Add(topic, EnumName(member), 0);
        }
    }
}

void Watchman::Look(HeardLog& log) {
    CheckLog(log);
    CheckBalances();
    LookAtShip();
    LookAtWar();
    LookAtBoosts();
    LookAtPopups();
    LookAtOpening();
    // The first look does a round at once. The next is set from the present time, so a long frame
    // isn't followed by a burst of rounds: after a look at 10.7 the next is due at 11.2.
    if (App().Time().now >= nextRound) {
        nextRound = App().Time().now + RoundInterval;
        LookAtOrcs();
        CountMissions();
    }
}

// The subject's address is the key, so two things watched on one object need two addresses. The
// state is kept as a view, so callers must pass text that outlives the call, such as a literal.
void Watchman::Follow(std::string_view topic, const void* subject, Stage stage) {
    const double now = App().Time().now;
    Stay& stay = stays[subject];
    if (stay.state != stage.state) {
        tally.Add(topic, stage.state);
    }
    if (stay.state != stage.state || stay.progress != stage.progress) {
        // The patience is fixed when the stay begins, and later values are ignored while state and
        // progress stay the same. That suits callers who pass the time left, which shrinks: with
        // 60 seconds left at 100, the limit stays at 162.
        stay = {stage.state, std::move(stage.progress), now, stage.patience};
    } else if (now - stay.since > stay.patience + Grace) {
        throw Error("stuck {}: in {} ({}) for {:.0f} s", topic, stay.state, stay.progress, now - stay.since);
    }
}

void Watchman::LookAtOrcs() {
    const std::vector<const Orc*> orcs = OrcsAbout();
    // Orcs graduate in a group, so fewer than a full set may wait forever. Once there are enough,
    // the progress text changes from "too few" and the normal patience starts from that moment.
    const bool canGraduate = std::ranges::count(orcs, eOrcState::WaitGraduation, &Orc::StateNow) >= StationGrid::Places;
    int inside = 0;
    for (const Orc* orc : orcs) {
        const eOrcState state = orc->StateNow();
        // This relies on the order of the enum: the states from ChooseTraining on are those of
        // orcs counted as inside the camp.
        inside += state >= eOrcState::ChooseTraining ? 1 : 0;
        if (state == eOrcState::WaitGraduation && !canGraduate) {
            Follow("orc", orc, {EnumName(state), "too few", Forever});
        } else {
            Follow("orc", orc, {EnumName(state), ProgressOf(*orc), OrcPatience});
        }
    }
    const ValueSystem& values = ValueSystem::Instance();
    if (values.OrcCount() != inside) {
        throw Error("the camp counts {} orcs and holds {}", values.OrcCount(), inside);
    }
    Follow("camp", &values, {values.IsOrcCountFull() ? "Full" : "HasRoom", "", Forever});
}

void Watchman::LookAtShip() {
    const ShipObject& ship = GameSystem::Instance().ShipObject();
    // The "held" text makes a ship that is released begin a new stay, so time spent resting isn't
    // held against it.
    const bool mayRest = !ship.IsEnabled() || !TutorialSystem::Instance().IsUnforce();
    const double patience = std::max<double>(ShipObject::MaxTime(), LandingPatience);
    Follow("ship", &ship, {EnumName(ship.GetStateNow()), mayRest ? "held" : "", mayRest ? Forever : patience});
}

void Watchman::LookAtWar() {
    const auto until = [this](std::string_view state, DateTime end) {
        const auto stamp = (end - DateTime::Min()).count();
        // The resume count changes the text even if the end time is the same, so after a resume
        // Follow takes the newly worked out time left.
        return Stage{state, fmt::format("until {}, resume {}", stamp, resumes), SecondsUntil(end)};
    };
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    const WarObject& war = GameSystem::Instance().WarObject();
    Follow("war", &war,
           record.IsWar() ? until("Running", record.GetWarValueState().WarEndTime) : Stage{"Peace", "", Forever});

    for (const auto& [id, vehicle] : war.ExpeditionObjects()) {
        const eExpeditionState state = vehicle->StateNow();
        const bool isDriving = state == eExpeditionState::Go || state == eExpeditionState::ComeBack;
        // Standing still has no limit here; a vehicle that stays out is limited by the trip below.
        Follow("vehicle", vehicle, {EnumName(state), "", isDriving ? ExpeditionObject::MoveTime : Forever});

        // A trip is timed from the departure, and the drive out is finished however soon the trip is over.
        Stage trip = until("Away", record.GetExpeditionValueState(id).ComeBackTime);
        trip.patience += ExpeditionObject::MoveTime;
        const bool isAway = state == eExpeditionState::Go || state == eExpeditionState::StayOut;
        // The cooldown system serves as the key because the vehicle's own address already holds
        // its driving state. A vehicle on its way back counts as home for the trip.
        Follow("trip", &vehicle->ExpeditionCDSystem(), isAway ? trip : Stage{"Home", "", Forever});

        if (vehicle->NowCount() < 0 || vehicle->NowCount() > vehicle->MaxCount()) {
            throw Error("{} seats {} orcs in {} seats", id, vehicle->NowCount(), vehicle->MaxCount());
        }
    }
}

void Watchman::LookAtBoosts() {
    const bool isOpening = !Opening::IsOver();
    for (const Boost* boost : GameSystem::Boosts()) {
        // A question waits for the player, and the vehicles' speed-up for a vehicle to be away.
        const bool mayWait = isOpening || boost->StateNow() == eCoolDownStateNow::Asking ||
                             boost->RewardStyle() == eRewardStyle::ShipSpeedUp;
        // Each reward style is a topic of its own. A boost that stops being allowed to wait gets
        // its full patience from then on.
        Follow(EnumName(boost->RewardStyle()), boost,
               {EnumName(boost->StateNow()), mayWait ? "waiting" : "", mayWait ? Forever : BoostPatience});
    }
}

void Watchman::LookAtPopups() {
    bool isAnyOpen = false;
    for (const eUI popup : MembersOf<eUI>()) {
        const bool isOpen = UIStation::IsOpen(popup);
        // The exchange stores the new value and yields the old one, so a popup is counted when it
        // opens and not while it stays open.
        if (std::exchange(wasOpen[popup], isOpen) != isOpen && isOpen) {
            tally.Add("popup", EnumName(popup));
        }
        isAnyOpen = isAnyOpen || isOpen;
    }
    // The queue claims an open popup but none is showing. This stage has no patience of its own,
    // so it may last just the grace period.
    const bool isWaiting = !isAnyOpen && UIStation::HaveAnyPopupOpen();
    Follow("popup queue", &UIStation::Instance(),
           isWaiting ? Stage{"Waiting"} : Stage{isAnyOpen ? "Showing" : "Empty", "", Forever});
}

void Watchman::LookAtOpening() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    // With no progress text, the whole opening has to fit in the one patience.
    Follow("opening", &tutorial,
           Opening::IsOver() ? Stage{"Over", "", Forever} : Stage{"Running", "", OpeningPatience});
}

void Watchman::CountMissions() {
    // Several claims can fall in one round, so the difference is added: going from 3 to 5 adds 2.
    // Adding 0 still lists the name.
    const std::int64_t before = std::exchange(missionsClaimed, MissionsClaimed());
    tally.Add("mission", "claimed", missionsClaimed - before);
}

} // namespace tuskhold::soak
