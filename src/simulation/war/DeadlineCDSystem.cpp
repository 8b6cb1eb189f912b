/*
 * Runs the war's and the vehicles' timers from end times kept in the player record. Starting one
 * writes the end time and then enters the active phase, which works out the time left from that
 * record. The order matters, because a phase entered first would read the previous time. When no
 * time is left the timer goes to its idle phase and stays there until it is started again.
 */
#include "simulation/war/DeadlineCDSystem.h"

#include "foundation/assets/ResourceStation.h"
#include "foundation/cooldown/CDStates.h"
#include "foundation/core/Common.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"

namespace tuskhold {
namespace {

class DeadlineStateActive : public CDStateActive {
public:
    explicit DeadlineStateActive(DeadlineCDSystem& owner) : CDStateActive(owner), deadline(owner) {}

    /// A saved time that is no deadline any more, as after the clock was set back, ends the phase at once.
    double CDSecondMath() override {
        // Fitting comes first because it may rewrite the saved time that the next line judges. A
        // war is shortened to its full length and goes on, while a vehicle's timer has nothing to
        // fit and gets 0 seconds.
        deadline.FitDeadline();
        return deadline.HasDeadline() ? CDStateActive::CDSecondMath() : 0;
    }

private:
    eCoolDownStateNow NextState() const override { return eCoolDownStateNow::Available; }

    DeadlineCDSystem& deadline;
};

/// Counts nothing, so it never runs out.
class DeadlineStateAvailable : public CDStateAvailable {
public:
    using CDStateAvailable::CDStateAvailable;

    // Both steps are left empty on purpose, so the idle phase does nothing on entry or exit.
    void StateStart() override {}
    void StateEnd() override {}
};

// The war's phases and the vehicles' are the same.
using WarCDStateActive = DeadlineStateActive;
using WarCDStateAvailable = DeadlineStateAvailable;
using ExpeditionCDStateActive = DeadlineStateActive;
using ExpeditionCDStateAvailable = DeadlineStateAvailable;

} // namespace

void DeadlineCDSystem::Init() {
    // Both conditions are needed: a time still ahead is no running timer if the record is idle,
    // and a real deadline may already have passed.
    SetState(HasDeadline() && IsAct() ? eCoolDownStateNow::Active : eCoolDownStateNow::Available);
}

DateTime DeadlineCDSystem::EndTime() const {
    return Common::Now();
}

void WarCDSystem::SetState(eCoolDownStateNow state) {
    EnterPhase<WarCDStateActive, WarCDStateAvailable>(state);
}

void WarCDSystem::DoActive(const std::string& warID) {
    const int minutes = ResourceStation::LoadJson<WarTable>().Time(warID);
    // The new value sets only the ID and the end, so the count of orcs from an earlier war is not
    // carried over. A war of 60 minutes started at 12:00 ends at 13:00.
    PlayerDataSystem::Instance().SetWarValueState({.ID = warID, .WarEndTime = Common::Now().AddMinutes(minutes)});
    SetState(eCoolDownStateNow::Active);
}

DateTime WarCDSystem::EffectTime() const {
    return PlayerDataSystem::Instance().GetWarValueState().WarEndTime;
}

bool WarCDSystem::HasDeadline() const {
    // A running war counts whatever its end time is; an end too far ahead is corrected by
    // `FitDeadline` instead of being rejected here.
    return PlayerDataSystem::Instance().IsWar();
}

void WarCDSystem::FitDeadline() {
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    WarValueState war = record.GetWarValueState();
    const DateTime latest = Common::Now().AddMinutes(ResourceStation::LoadJson<WarTable>().Time(war.ID));
    // With a war of 60 minutes and an end 90 minutes ahead, the end moves to 60 minutes from now.
    // An end within reach is left alone, so repeated calls do not prolong the war or write the
    // record again.
    if (record.IsWar() && war.WarEndTime > latest) {
        war.WarEndTime = latest;
        record.SetWarValueState(war);
    }
}

void ExpeditionCDSystem::SetState(eCoolDownStateNow state) {
    EnterPhase<ExpeditionCDStateActive, ExpeditionCDStateAvailable>(state);
}

void ExpeditionCDSystem::DoActive() {
    // The return time is saved before the phase starts, since `EffectTime` and `HasDeadline` both
    // read it from the record.
    PlayerDataSystem::Instance().SetExpedtionComeBackTime(id, Common::Now().AddMinutes(AddActTime()));
    SetState(eCoolDownStateNow::Active);
}

DateTime ExpeditionCDSystem::EffectTime() const {
    return PlayerDataSystem::Instance().GetExpeditionValueState(id).ComeBackTime;
}

int ExpeditionCDSystem::AddActTime() const {
    return ResourceStation::LoadJson<ValueTable>().ExpeditionComeBackTime();
}

double ExpeditionCDSystem::AddActTimeSecond() const {
    return AddActTime() * Common::SECONDS_PER_MINUTE;
}

bool ExpeditionCDSystem::HasDeadline() const {
    const ExpeditionValueState& vehicle = PlayerDataSystem::Instance().GetExpeditionValueState(id);
    // No trip ends further ahead than its whole length, so a later time comes from a clock that was set back.
    return vehicle.IsUnlock && vehicle.ComeBackTime <= Common::Now().AddMinutes(AddActTime());
}

} // namespace tuskhold
