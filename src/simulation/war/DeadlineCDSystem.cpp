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
    using CDStateActive::CDStateActive;

private:
    eCoolDownStateNow NextState() const override { return eCoolDownStateNow::Available; }
};

/// Counts nothing, so it never runs out.
class DeadlineStateAvailable : public CDStateAvailable {
public:
    using CDStateAvailable::CDStateAvailable;

    void StateStart() override {}
    void StateEnd() override {}
};

} // namespace

void DeadlineCDSystem::Init() {
    SetState(HasDeadline() && IsAct() ? eCoolDownStateNow::Active : eCoolDownStateNow::Available);
}

void DeadlineCDSystem::SetState(eCoolDownStateNow state) {
    if (state == eCoolDownStateNow::Active) {
        Enter<DeadlineStateActive>(*this);
    } else if (state == eCoolDownStateNow::Available) {
        Enter<DeadlineStateAvailable>(*this);
    }
}

DateTime DeadlineCDSystem::EndTime() const {
    return Common::Now();
}

void WarCDSystem::DoActive(const std::string& warID) {
    const int minutes = ResourceStation::LoadJson<WarTable>().Time(warID);
    PlayerDataSystem::Instance().SetWarValueState({.ID = warID, .WarEndTime = Common::Now().AddMinutes(minutes)});
    SetState(eCoolDownStateNow::Active);
}

DateTime WarCDSystem::EffectTime() const {
    return PlayerDataSystem::Instance().GetWarValueState().WarEndTime;
}

bool WarCDSystem::HasDeadline() const {
    return PlayerDataSystem::Instance().IsWar();
}

void ExpeditionCDSystem::DoActive() {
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
    return PlayerDataSystem::Instance().GetExpeditionValueState(id).IsUnlock;
}

} // namespace tuskhold
