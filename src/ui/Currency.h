#pragma once

#include "foundation/assets/AtlasStation.h"
#include "foundation/core/Common.h"
#include "foundation/tables/EconomyTables.h"

// For prices and rewards that may be in either currency.

namespace tuskhold {

inline const Sprite* CurrencyIcon(ItemType type) {
    return AtlasStation::GetSprite(eBundle::IconSpriteAtlas, type == ItemType::Gem ? Common::Gem : Common::Coin);
}

/// Gems are written in full.
inline std::string CurrencyString(ItemType type, const BigAmount& amount) {
    return type == ItemType::Gem ? std::to_string(amount.ToInt()) : Common::BigNumberString(amount);
}

} // namespace tuskhold
