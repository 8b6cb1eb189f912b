/*
 * Picks the phase object that a boost enters for each state. The cooldown draws its length at
 * random, and the asking phase queues a popup whose two answers lead back into the boost through
 * `DoActive` or `SetState`. Subclasses hook in by overriding `SetState` or `EnterCoolDown`, so the
 * code here goes through those.
 */
#include "boosts/Boost.h"

#include "tutorial/TutorialSystem.h"
#include "ui/UIStation.h"
#include "ui/popups/rewards/PopupWatchAD.h"

namespace tuskhold {
namespace {

/// Whole seconds, without the upper end.
struct WaitRange {
    int min;
    int max;
};

constexpr WaitRange FirstCoolDown{35, 50};
constexpr WaitRange LaterCoolDown{120, 180};

} // namespace

BoostStateAsking::BoostStateAsking(Boost& owner) : CDStateAsking(owner), boost(owner) {}

void BoostStateAsking::StateStart() {
    // The request outlives this phase, so it refers to the boost alone.
    UIStation::Instance().AddToLine(eUI::WatchAD, [&asker = boost] {
        // Runs when the queue gets to it, so the style and the profit are read then, not when the
        // asking began.
        PopupWatchAD::PopShow({.style = asker.RewardStyle(),
                               .adsCallBack = [&asker] { asker.DoActive(); },
                               .closeCallBack = [&asker] { asker.SetState(eCoolDownStateNow::CoolDown); },
                               .profit = asker.RewardNow()});
    });
}

double BoostStateCoolDown::CDSecondMath() {
    const WaitRange& range = firstTime ? FirstCoolDown : LaterCoolDown;
    // The upper end is left out, so the first wait is 35 to 49 seconds and a later one 120 to 179.
    return App().Dice().Range(range.min, range.max);
}

void Boost::SetStateFirstTime() {
    if (TutorialSystem::Instance().IsUnforce()) {
        EnterCoolDown(true);
    } else {
        Enter<CDStateTutorial>(*this);
    }
}

void Boost::SetState(eCoolDownStateNow state) {
    if (state == eCoolDownStateNow::Available) {
        Enter<OfFixedLength<CDStateAvailable>>(*this, terms.offerSeconds);
    } else if (state == eCoolDownStateNow::Asking) {
        Enter<BoostStateAsking>(*this);
    } else if (state == eCoolDownStateNow::Active && terms.activeSeconds > 0) {
        Enter<OfFixedLength<CDStateActive>>(*this, terms.activeSeconds);
    } else {
        EnterCoolDown(false);
    }
}

void Boost::DoAsk() {
    if (StateNow() == eCoolDownStateNow::Available || StateNow() == eCoolDownStateNow::Asking) {
        // Goes through the virtual `SetState`, so that a `MoneyBoost` draws its reward before the
        // popup is queued.
        SetState(eCoolDownStateNow::Asking);
    }
}

} // namespace tuskhold
