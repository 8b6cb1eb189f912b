#pragma once

#include "boosts/RewardStyle.h"
#include "foundation/cooldown/CDStates.h"
#include "foundation/core/BigAmount.h"

namespace tuskhold {

/// The wait for a boost's next offer: short the first time, and a few minutes after that.
class BoostStateCoolDown : public CDStateCoolDown {
public:
    BoostStateCoolDown(CoolDownSystem& owner, bool isFirstTime) : CDStateCoolDown(owner), firstTime(isFirstTime) {}

    double CDSecondMath() override;

private:
    bool firstTime;
};

/// The offer, and for two boosts the time in effect, each as long as the boost's terms say.
template <class Phase>
class OfFixedLength : public Phase {
public:
    OfFixedLength(CoolDownSystem& owner, double length) : Phase(owner), seconds(length) {}

    double CDSecondMath() override { return seconds; }

private:
    double seconds;
};

class Boost;

/// Puts the offer to the player, and waits for the answer.
class BoostStateAsking : public CDStateAsking {
public:
    explicit BoostStateAsking(Boost& owner);

    void StateStart() override;

private:
    Boost& boost;
};

/// What the six boosts share: a random wait, an offer that runs out, the question, and for some a time in effect.
/// They count frame time only. `GameSystem` owns them.
class Boost : public CoolDownSystem {
public:
    void Init() override { SetStateFirstTime(); }

    /// A value for which the boost has no phase starts its cooldown.
    void SetState(eCoolDownStateNow state) override;

    /// A tap on its button or its object. It counts only while the boost is on offer or asking already.
    void DoAsk() override;

    bool IsAct() const override { return StateNow() == eCoolDownStateNow::Active; }
    bool IsCD() const override { return StateNow() == eCoolDownStateNow::CoolDown; }
    DateTime EffectTime() const override { return DateTime::Min(); }
    DateTime EndTime() const override { return DateTime::Min(); }
    int AddActTime() const override { return 0; }

    eRewardStyle RewardStyle() const { return terms.style; }

    /// The money that the question shows.
    virtual BigAmount RewardNow() const { return 0; }

protected:
    struct Terms {
        eRewardStyle style = eRewardStyle::None;
        double offerSeconds = 0;
        double activeSeconds = 0; ///< 0 when its reward comes all at once.
    };

    explicit Boost(const Terms& own) : terms(own) {}

    virtual void EnterCoolDown(bool isFirstTime) { Enter<BoostStateCoolDown>(*this, isFirstTime); }

private:
    /// Rests while the opening runs, which starts the boost again at its end.
    void SetStateFirstTime();

    Terms terms;
};

} // namespace tuskhold
