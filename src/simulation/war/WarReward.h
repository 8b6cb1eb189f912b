#pragma once

#include "foundation/tables/EconomyTables.h"

namespace tuskhold {

/// What a war pays.
struct WarReward {
    /// As things stand now: money follows the camp's income.
    static WarReward Of(std::string_view warID);

    ItemType type = ItemType::Money;
    BigAmount amount;
};

} // namespace tuskhold
