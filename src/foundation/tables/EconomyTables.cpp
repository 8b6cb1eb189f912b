/*
 * Copies the columns of the economy tables into their row structs. `TableBase` calls `Read` for
 * each row while it is being built, and the accessors in the header later answer from those
 * fields. The column names must match the files letter for letter, odd spellings such as
 * "UnlcokCost" included: a name that the row lacks raises no error, and the field keeps its
 * default.
 */
#include "foundation/tables/EconomyTables.h"

namespace tuskhold {

// Eight cost tables share this struct, so a change here touches them all.
void CostData::Read(const TableRow& row) {
    row.Column("Cost", Cost);
}

void ShipData::Read(const TableRow& row) {
    row.Column("TimeCost", TimeCost);
    row.Column("DefaultTime", DefaultTime);
    row.Column("MaxTimeLV", MaxTimeLV);
    row.Column("CountCost", CountCost);
    row.Column("DefaultCount", DefaultCount);
    row.Column("MaxCountLV", MaxCountLV);
}

void GateData::Read(const TableRow& row) {
    row.Column("Index", Index);
    row.Column("UnlcokCost", UnlcokCost);
    row.Column("UpgradeCost", UpgradeCost);
}

void TrainingData::Read(const TableRow& row) {
    row.Column("LocalName", LocalName);
    row.Column("LocalInfo", LocalInfo);
    row.Column("Icon", Icon);
    row.Column("Asset", Asset);
    row.Column("BGColor1", BGColor1);
    row.Column("BGColor2", BGColor2);
    row.Column("BGColor3", BGColor3);
    row.Column("UnlockID", UnlockID);
    row.Column("UnlockCost", UnlockCost);
    row.Column("RewardValue", RewardValue);
    row.Column("SpaceMax", SpaceMax);
    row.Column("RewardCost", RewardCost);
    row.Column("TimeCost", TimeCost);
    row.Column("SpaceCost", SpaceCost);
    row.Column("LineCost", LineCost);
}

void TrainingRewardData::Read(const TableRow& row) {
    row.Column("Value", Value);
}

void ExpeditionData::Read(const TableRow& row) {
    row.Column("Index", Index);
    // Takes a name or a number: "Gem" and 1 both give `ItemType::Gem`.
    row.Column("UnlockCostType", UnlockCostType);
    // One column serves both currencies; the accessor for gems narrows it to an int.
    row.Column("UnlockCostCount", UnlockCostCount);
    row.Column("UpgradeCost", UpgradeCost);
}

// Filled from the row "Common", without which `CommonTable` refuses to be built.
void ValueData::Read(const TableRow& row) {
    row.Column("TrainingBaseTime", TrainingBaseTime);
    row.Column("TraingBaseSpace", TraingBaseSpace);
    row.Column("TrainingBaseLine", TrainingBaseLine);
    row.Column("ExpeditionComeBackTime", ExpeditionComeBackTime);
    row.Column("ExpeditionBaseCount", ExpeditionBaseCount);
    row.Column("ExpeditionMaxLv", ExpeditionMaxLv);
    row.Column("OrcBaseReward", OrcBaseReward);
}

void WarData::Read(const TableRow& row) {
    row.Column("LocalName", LocalName);
    row.Column("UnlockCount", UnlockCount);
    row.Column("NeedCount", NeedCount);
    row.Column("Time", Time);
    row.Column("RewardType", RewardType);
    row.Column("RewardCount", RewardCount);
}

} // namespace tuskhold
