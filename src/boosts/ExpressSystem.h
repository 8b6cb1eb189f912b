#pragma once

#include "boosts/Boost.h"

namespace tuskhold {

// The phases that it shares with the other boosts.
using ExpressStateCoolDown = BoostStateCoolDown;
using ExpressStateAvailable = OfFixedLength<CDStateAvailable>;
using ExpressStateAsking = BoostStateAsking;
using ExpressStateActive = OfFixedLength<CDStateActive>;

/// Holds every gate open, so that no orc waits at one. The camp asks `IsAct`, or observes it.
class ExpressSystem : public Boost {
public:
    ExpressSystem() : Boost({.style = eRewardStyle::Express, .offerSeconds = 50, .activeSeconds = 30}) {}

    void AdsActCallBack() override { SetState(eCoolDownStateNow::Active); }
};

} // namespace tuskhold
