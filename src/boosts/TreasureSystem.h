#pragma once

#include "boosts/MoneyBoost.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace tuskhold {

/// The chest in the camp.
class Treasure : public Component, public TapHandler {
public:
    void OnTap(const PointerEvent& event) override;
};

// The phases that it shares with the other boosts.
using TreasureStateCoolDown = BoostStateCoolDown;
using TreasureStateAvailable = OfFixedLength<CDStateAvailable>;
using TreasureStateAsking = BoostStateAsking;

class TreasureSystem : public MoneyBoost {
public:
    TreasureSystem() : MoneyBoost(eRewardStyle::Treasure, EpicTreasurePorfit, 0) {}

private:
    static float EpicTreasurePorfit();

    void ShowInCamp(bool show) override { ShowTreasure(show); }
    void ShowTreasure(bool show);
    SceneObject& LoadTreasure();

    SceneObject* treasure = nullptr; ///< Borrowed at the first offer, and kept.
};

} // namespace tuskhold
