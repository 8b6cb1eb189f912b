#pragma once

#include "boosts/Boost.h"

namespace tuskhold {

// The phases that it shares with the other boosts.
using ShipSpeedUpStateAvailable = OfFixedLength<CDStateAvailable>;
using ShipSpeedUpStateAsking = BoostStateAsking;

/// Brings the vehicles that are away home sooner. Its offer waits until one of them is.
class ShipSpeedUpSystem : public Boost {
public:
    ShipSpeedUpSystem() : Boost({.style = eRewardStyle::ShipSpeedUp, .offerSeconds = 180}) {}

    void AdsActCallBack() override;

private:
    void EnterCoolDown(bool isFirstTime) override;
};

} // namespace tuskhold
