/*
 * Shows the chest in the camp while its boost is on offer, and passes a tap on it to the system as
 * `DoAsk`.
 */
#include "boosts/TreasureSystem.h"

#include "foundation/GameSystem.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/core/Common.h"
#include "foundation/player/EpicBonus.h"

namespace tuskhold {

void Treasure::OnTap(const PointerEvent& event) {
    if (!Common::IsClickMoveOver(event)) {
        GameSystem::TreasureSystem().DoAsk();
    }
}

float TreasureSystem::EpicTreasurePorfit() {
    return EpicBonus::Factor(eEpicUpgrades::TreasurePorfit);
}

void TreasureSystem::ShowTreasure(bool show) {
    // Nothing is borrowed just to be hidden. Once borrowed, the chest is only switched on and off.
    if (show || treasure != nullptr) {
        LoadTreasure().SetActive(show);
    }
}

SceneObject& TreasureSystem::LoadTreasure() {
    if (treasure == nullptr) {
        treasure = &PoolSystem::Instance().GetObject(eBundle::Game, "Treasure", nullptr);
    }
    return *treasure;
}

} // namespace tuskhold
