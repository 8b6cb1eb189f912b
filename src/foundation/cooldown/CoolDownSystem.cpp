/*
 * Holds a feature's phase value beside the phase object that runs it, and passes changes on to two
 * lists of observers. Building an `ICDState` is what moves the value, so value and observers are
 * ahead of the context until the old phase has ended.
 */
#include "foundation/cooldown/CoolDownSystem.h"

#include "foundation/core/Common.h"

namespace tuskhold {

ICDState::ICDState(CoolDownSystem& owner, eCoolDownStateNow phase) : coolDownSystem(owner) {
    // Entering the same phase again tells nobody. The value is written first, so an observer that
    // asks `StateNow` gets the new phase.
    if (std::exchange(owner.stateNow, phase) != phase) {
        owner.NotifyCDChange();
    }
}

void CoolDownSystem::RegisterCD(ICoolDownObserver& observer) {
    if (coolDownObservers.Add(observer)) {
        observer.OnCD(stateNow, typeid(*this));
    }
}

void CoolDownSystem::NotifyCDChange() {
    coolDownObservers.Notify(&ICoolDownObserver::OnCD, stateNow, std::type_index(typeid(*this)));
}

void CoolDownSystem::NotifyActTimeChange(double second) {
    activeTimeObservers.Notify(&IActiveTimeObserver::OnActTime, stateNow, second, std::type_index(typeid(*this)));
}

bool CoolDownSystem::IsAct() const {
    return Common::Now() <= EffectTime();
}

bool CoolDownSystem::IsCD() const {
    return Common::Now() <= EndTime();
}

bool CoolDownSystem::IsShow() const {
    return stateNow == eCoolDownStateNow::Available || stateNow == eCoolDownStateNow::Active;
}

void CoolDownSystem::UpdateCD() {
    if (ICDState* cdState = cdStateContext.Current()) {
        cdState->UpdateCD();
    }
}

} // namespace tuskhold
