#include "boosts/TreasureSystem.h"

#include "foundation/GameSystem.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/core/Common.h"

namespace tuskhold {

void Treasure::OnTap(const PointerEvent& event) {
    if (!Common::IsClickMoveOver(event)) {
        GameSystem::TreasureSystem().DoAsk();
    }
}

void TreasureSystem::ShowInCamp(bool show) {
    if (show && treasure == nullptr) {
        treasure = &PoolSystem::Instance().GetObject(eBundle::Game, "Treasure", nullptr);
    }
    if (treasure != nullptr) {
        treasure->SetActive(show);
    }
}

} // namespace tuskhold
