#pragma once

#include "boosts/Boost.h"

namespace tuskhold {

// The phases that it shares with the other boosts.
using InstructorStateCoolDown = BoostStateCoolDown;
using InstructorStateAvailable = OfFixedLength<CDStateAvailable>;
using InstructorStateAsking = BoostStateAsking;
using InstructorStateActive = OfFixedLength<CDStateActive>;

/// Makes every training run twice as fast. The camp asks `IsAct`, or observes it.
class InstructorSystem : public Boost {
public:
    InstructorSystem() : Boost({.style = eRewardStyle::Instructor, .offerSeconds = 50, .activeSeconds = 120}) {}

    void AdsActCallBack() override { SetState(eCoolDownStateNow::Active); }
};

} // namespace tuskhold
