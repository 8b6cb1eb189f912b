/*
 * Combines an upgrade's value from the table with the player's present level into a factor or a
 * count, and applies the factor to amounts and durations. Both inputs are asked for at each call,
 * so a new level counts from the next call on.
 */
#include "foundation/player/EpicBonus.h"

#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"

namespace tuskhold::EpicBonus {
namespace {

int ValuePerLevel(eEpicUpgrades type) {
    return ResourceStation::LoadJson<EpicUpgradesTable>().UpgradeValue(EpicUpgradesTable::ID(type));
}

int Level(eEpicUpgrades type) {
    return PlayerDataSystem::Instance().GetEpicUpgradesValueState(type);
}

} // namespace

float Factor(eEpicUpgrades type) {
    constexpr float PerCent = 0.01F;
    // A value of 5 at level 3 gives 1.15; level 0 gives 1, which changes nothing.
    return 1 + static_cast<float>(ValuePerLevel(type)) * PerCent * static_cast<float>(Level(type));
}

BigAmount Profit(eEpicUpgrades type, const BigAmount& amount) {
    return amount * BigAmount::FromFloat(Factor(type));
}

float Duration(eEpicUpgrades type, float seconds) {
    // A factor of 1.25 turns 10 seconds into 8.
    return seconds * (1 / Factor(type));
}

int Count(eEpicUpgrades type) {
    return ValuePerLevel(type) * Level(type);
}

} // namespace tuskhold::EpicBonus
