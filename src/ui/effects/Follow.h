#pragma once

#include "engine/core/Math.h"

namespace tuskhold {

/// The HUD counters that an icon can fly to.
enum class eFollowedSubject { Coin, Gem };

class iFollowObserver {
public:
    virtual ~iFollowObserver() = default;

    /// In every frame, with the place in the world where its counter is now.
    virtual void ChangeEndValue(const Vec3& endValue) = 0;
};

} // namespace tuskhold
