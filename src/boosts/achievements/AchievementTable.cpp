#include "boosts/achievements/AchievementTable.h"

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

} // namespace tuskhold
