#pragma once

#include "boosts/Boost.h"

namespace tuskhold {

/// Holds every gate open, so that no orc waits at one. The camp asks `IsAct`, or observes it.
class ExpressSystem : public Boost {
public:
    ExpressSystem() : Boost({.style = eRewardStyle::Express, .offerSeconds = 50, .activeSeconds = 30}) {}

    void AdsActCallBack() override { SetState(eCoolDownStateNow::Active); }
};

} // namespace tuskhold
