#pragma once

#include "engine/tasks/Task.h"
#include "foundation/cooldown/CoolDownSystem.h"

namespace tuskhold {

/// A phase that counts `CDSecondMath` down in frame time. One of no length is over before `StateStart` returns.
/// An override of `StateStart` or `StateEnd` calls this class's.
class CDStateCountdown : public ICDState {
public:
    void StateStart() override;
    void StateEnd() override;

protected:
    using ICDState::ICDState;

    /// The task that runs from the phase's start to its end. By default it counts down, then enters `NextState`.
    virtual Task RunCoolDown();
    virtual eCoolDownStateNow NextState() const = 0;

    /// In every counted frame. By default it tells the feature's time observers.
    virtual void OnCounted();

private:
    TaskHandle countdown;
    bool hasEnded = false;
};

/// Waits, unseen, for the next offer.
class CDStateCoolDown : public CDStateCountdown {
public:
    explicit CDStateCoolDown(CoolDownSystem& owner) : CDStateCountdown(owner, eCoolDownStateNow::CoolDown) {}

protected:
    eCoolDownStateNow NextState() const override { return eCoolDownStateNow::Available; }
    void OnCounted() override {}
};

/// The offer, until it is taken or runs out.
class CDStateAvailable : public CDStateCountdown {
public:
    explicit CDStateAvailable(CoolDownSystem& owner) : CDStateCountdown(owner, eCoolDownStateNow::Available) {}

protected:
    eCoolDownStateNow NextState() const override { return eCoolDownStateNow::CoolDown; }
};

/// The effect. By default it lasts until the feature's `EffectTime`.
class CDStateActive : public CDStateCountdown {
public:
    explicit CDStateActive(CoolDownSystem& owner) : CDStateCountdown(owner, eCoolDownStateNow::Active) {}

    double CDSecondMath() override;

protected:
    eCoolDownStateNow NextState() const override { return eCoolDownStateNow::CoolDown; }
};

/// Waits for the player's answer. A feature opens its popup in `StateStart`.
class CDStateAsking : public ICDState {
public:
    explicit CDStateAsking(CoolDownSystem& owner) : ICDState(owner, eCoolDownStateNow::Asking) {}

    void StateStart() override {}
    void StateEnd() override {}
};

/// Rests until the opening is over.
class CDStateTutorial : public ICDState {
public:
    explicit CDStateTutorial(CoolDownSystem& owner) : ICDState(owner, eCoolDownStateNow::Tutorial) {}

    void StateStart() override {}
    void StateEnd() override {}
};

} // namespace tuskhold
