#pragma once

#include "foundation/cooldown/CoolDownSystem.h"

#include <string>

namespace tuskhold {

/// A timer that runs to a saved time on the wall clock, and so goes on while the game is closed. It is `Active` until
/// then, and `Available` for as long as nobody starts it again.
class DeadlineCDSystem : public CoolDownSystem {
public:
    /// Takes up what the record says.
    void Init() override;

    /// Unlike `IsAct`, this never disagrees with what the observers were told.
    bool IsRunning() const { return StateNow() == eCoolDownStateNow::Active; }

    DateTime EndTime() const override;
    void AdsActCallBack() override {}

    /// Whether the saved time is a deadline at all. An idle record holds the time at which it was made, which lies
    /// ahead once the clock has been set back.
    virtual bool HasDeadline() const = 0;

    /// Called whenever the time left is worked out from the saved time, which it may first bring within reach.
    virtual void FitDeadline() {}

protected:
    /// For `SetState`: any phase but those two is ignored.
    template <class Active, class Available>
    void EnterPhase(eCoolDownStateNow state) {
        if (state == eCoolDownStateNow::Active) {
            Enter<Active>(*this);
        } else if (state == eCoolDownStateNow::Available) {
            Enter<Available>(*this);
        }
    }
};

/// The time that is left to win the running war.
class WarCDSystem : public DeadlineCDSystem {
public:
    using CoolDownSystem::DoActive;

    void SetState(eCoolDownStateNow state) override;

    /// Records a new war and starts its time.
    void DoActive(const std::string& warID);

    DateTime EffectTime() const override;
    int AddActTime() const override { return 0; }
    bool HasDeadline() const override;

    /// No war ends further ahead than its whole length, so a later end was stamped by a clock that has since been
    /// put right. Such a war then runs its whole length from now, and the record keeps that end.
    void FitDeadline() override;
};

/// The time until one vehicle is back.
class ExpeditionCDSystem : public DeadlineCDSystem {
public:
    explicit ExpeditionCDSystem(std::string vehicleID) : id(std::move(vehicleID)) {}

    void SetState(eCoolDownStateNow state) override;

    /// Starts a trip.
    void DoActive() override;

    DateTime EffectTime() const override;

    /// The length of a whole trip, in minutes and in seconds.
    int AddActTime() const override;
    double AddActTimeSecond() const;

    /// Not while it is locked, nor when the return lies more than a whole trip ahead.
    bool HasDeadline() const override;

private:
    std::string id;
};

} // namespace tuskhold
