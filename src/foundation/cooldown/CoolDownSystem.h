#pragma once

#include "engine/core/Observers.h"
#include "engine/core/StateContext.h"
#include "engine/device/DateTime.h"

#include <typeindex>

namespace tuskhold {

class CoolDownSystem;

/// A timed feature waits, is on offer, asks for a video, takes effect, or rests during the opening.
enum class eCoolDownStateNow { CoolDown, Available, Asking, Active, Tutorial };

/// `type` is the feature's own class, so that one observer can tell several apart.
class ICoolDownObserver {
public:
    virtual ~ICoolDownObserver() = default;

    /// Once on registering, and at each change: before the old phase ends and the new one starts.
    virtual void OnCD(eCoolDownStateNow stateNow, std::type_index type) = 0;
};

class IActiveTimeObserver {
public:
    virtual ~IActiveTimeObserver() = default;

    /// In every frame of an offer or an effect. The last `second` may be 0 or below.
    virtual void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) = 0;
};

/// One phase of a timed feature. Constructing it is what changes the feature's `StateNow`.
class ICDState {
public:
    virtual ~ICDState() = default;
    ICDState(const ICDState&) = delete;
    ICDState& operator=(const ICDState&) = delete;

    virtual void StateStart() = 0;
    virtual void StateEnd() = 0;

    /// The seconds that the phase has left when it starts, or when `UpdateCD` asks again.
    virtual double CDSecondMath() { return 0; }
    void UpdateCD() { cdSecond = CDSecondMath(); }
    double CDSecond() const { return cdSecond; }

protected:
    ICDState(CoolDownSystem& owner, eCoolDownStateNow phase);

    CoolDownSystem& coolDownSystem;
    double cdSecond = 0;
};

using CDStateContext = StateContext<ICDState>;

/// Base of the boosts and of the war's and the vehicles' timers. Its phases derive from those in CDStates.h.
class CoolDownSystem {
public:
    CoolDownSystem() = default;
    virtual ~CoolDownSystem() = default;
    CoolDownSystem(const CoolDownSystem&) = delete;
    CoolDownSystem& operator=(const CoolDownSystem&) = delete;

    eCoolDownStateNow StateNow() const { return stateNow; }

    /// Tells a new observer the present phase at once.
    void RegisterCD(ICoolDownObserver& observer);
    void UnRegisterCD(ICoolDownObserver& observer) { coolDownObservers.Remove(observer); }
    virtual void NotifyCDChange();

    void RegisterActTime(IActiveTimeObserver& observer) { activeTimeObservers.Add(observer); }
    void UnRegisterActTime(IActiveTimeObserver& observer) { activeTimeObservers.Remove(observer); }
    virtual void NotifyActTimeChange(double second);

    /// By the wall clock, whatever the phase: `EffectTime`, or `EndTime`, has not passed yet.
    virtual bool IsAct() const;
    virtual bool IsCD() const;

    /// On offer or in effect.
    virtual bool IsShow() const;

    virtual DateTime EffectTime() const = 0;
    virtual DateTime EndTime() const = 0;

    /// The effect's length, in the feature's own unit.
    virtual int AddActTime() const = 0;

    virtual void Init() { SetState(eCoolDownStateNow::CoolDown); }

    /// Enters the feature's phase for that value, if it has one.
    virtual void SetState(eCoolDownStateNow state) = 0;

    /// The player has tapped the offer.
    virtual void DoAsk() { SetState(eCoolDownStateNow::Asking); }

    /// The player has earned the reward.
    virtual void DoActive() { AdsActCallBack(); }
    virtual void AdsActCallBack() = 0;

    /// Has the present phase work out its remaining time anew, as after a pause.
    virtual void UpdateCD();

protected:
    /// For `SetState`: builds a phase from the arguments, ends the old one and starts the new.
    template <class Phase, class... Args>
    void Enter(Args&&... args) {
        cdStateContext.SetState(std::make_unique<Phase>(std::forward<Args>(args)...));
    }

private:
    friend class ICDState;

    eCoolDownStateNow stateNow = eCoolDownStateNow::CoolDown;
    CDStateContext cdStateContext;
    Observers<ICoolDownObserver> coolDownObservers;
    Observers<IActiveTimeObserver> activeTimeObservers;
};

} // namespace tuskhold
