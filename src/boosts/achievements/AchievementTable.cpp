/*
 * Fills a mission's data from the named columns of a table row, and lists the counter types that
 * the missions use.
 */
#include "boosts/achievements/AchievementTable.h"

#include <algorithm>

namespace tuskhold {

void AchievementData::Read(const TableRow& row) {
    row.Column("Type", Type);
    row.Column("LocalName", LocalName);
    row.Column("LocalInfo", LocalInfo);
    row.Column("Times", Times);
    row.Column("ProfitType", ProfitType);
    row.Column("ProfitValue", ProfitValue);
    row.Column("AssetIcon", AssetIcon);
    row.Column("ColorBack", ColorBack);
}

std::vector<std::string> AchievementTable::DistinctTypes() const {
    std::vector<std::string> types;
    for (const std::string& id : GetListID()) {
        // Keeps the order of first appearance, which a set would not promise: missions of types A,
        // B, A give A, B. The search is linear in the types found so far.
        if (std::ranges::find(types, Type(id)) == types.end()) {
            types.push_back(Type(id));
        }
    }
    return types;
}

} // namespace tuskhold
