#pragma once

#include "boosts/MoneyBoost.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace tuskhold {

class Animator;

/// The visitor in the camp, who takes taps once the dragon has landed.
class DragonRider : public Component, public TapHandler {
public:
    static constexpr float LandingSeconds = 8;

    void Declare(Fields& fields) override;
    void OnTap(const PointerEvent& event) override;

    /// Flies in, or flies off.
    void Show(bool show);

private:
    Animator* animatorDragonRider = nullptr;
    TaskHandle flight;
    bool isShow = false;
};

// The phases that it shares with the other boosts.
using DragonRiderStateCoolDown = BoostStateCoolDown;
using DragonRiderStateAvailable = OfFixedLength<CDStateAvailable>;
using DragonRiderStateAsking = BoostStateAsking;

class DragonRiderSystem : public MoneyBoost {
public:
    DragonRiderSystem() : MoneyBoost(eRewardStyle::DragonRider, EpicDragonPorfit, 10) {}

private:
    static float EpicDragonPorfit();

    void ShowInCamp(bool show) override { ShowDragonRider(show); }
    void ShowDragonRider(bool show);
    DragonRider& LoadDragonRider();

    DragonRider* dragonRider = nullptr; ///< Borrowed at the first offer, and kept.
};

} // namespace tuskhold
