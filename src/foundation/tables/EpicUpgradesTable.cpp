/*
 * Reads the rows of the epic upgrades and finds a row's id by its upgrade type.
 */
#include "foundation/tables/EpicUpgradesTable.h"

#include <algorithm>

namespace tuskhold {

void EpicUpgradesData::Read(const TableRow& row) {
    // A row without this column counts as `TrainingProfit`, and `TypeToID` can find it as such.
    row.Column("Type", Type);
    row.Column("LocalName", LocalName);
    row.Column("LocalInfo", LocalInfo);
    row.Column("Asset", Asset);
    row.Column("IconColor", IconColor);
    row.Column("UpgradeValue", UpgradeValue);
    row.Column("UpgradeValueType", UpgradeValueType);
    row.Column("BaseCost", BaseCost);
    row.Column("CostAdd", CostAdd);
    row.Column("MaxValue", MaxValue);
}

std::optional<std::string> EpicUpgradesTable::TypeToID(eEpicUpgrades type) const {
    // Looks up the type of one id after another in file order, so the earliest match wins.
    const auto found = std::ranges::find(GetListID(), type, [this](const std::string& id) { return Type(id); });
    return found != GetListID().end() ? std::optional(*found) : std::nullopt;
}

} // namespace tuskhold
