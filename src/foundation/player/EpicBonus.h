#pragma once

#include "foundation/core/BigAmount.h"
#include "foundation/tables/EpicUpgradesTable.h"

/// What the player's epic upgrades are worth at their present levels. Cheap enough to ask in every frame.
namespace tuskhold::EpicBonus {

/// 1 plus the upgrade's percentage for each level. Speeds are multiplied by it.
float Factor(eEpicUpgrades type);

/// An amount times the factor, not floored.
BigAmount Profit(eEpicUpgrades type, const BigAmount& amount);

/// A duration shortened by the factor.
float Duration(eEpicUpgrades type, float seconds);

/// The upgrade's value for each level: extra orcs, or the bonus in per cent.
int Count(eEpicUpgrades type);

} // namespace tuskhold::EpicBonus
