#pragma once

#include "boosts/Boost.h"
#include "engine/scene/Component.h"

namespace tuskhold {

/// Flies in, sets its recruits down one by one, and flies out again. It is inactive between flights.
class Airship : public Component {
public:
    /// The recruits of one flight.
    static int CloneCount();

    void Declare(Fields& fields) override;
    void Show();

private:
    void MoveIn();
    Task RunClone();
    static void CloneOrc();
    void MoveOut();

    /// Turns and climbs or sinks at the same time.
    void Manoeuvre(float fromYaw, float toYaw, float height, std::function<void()> then);

    float startZ = 0;
    float endZ = 0;
    float moveTime = 6;
};

// The phases that it shares with the other boosts.
using AirshipStateCoolDown = BoostStateCoolDown;
using AirshipStateAvailable = OfFixedLength<CDStateAvailable>;
using AirshipStateAsking = BoostStateAsking;

class AirshipSystem : public Boost {
public:
    AirshipSystem() : Boost({.style = eRewardStyle::Airship, .offerSeconds = 50}) {}

    void AdsActCallBack() override;

private:
    void ShowAirship();

    Airship* airship = nullptr; ///< Borrowed for the first flight, and kept.
};

} // namespace tuskhold
