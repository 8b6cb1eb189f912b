#pragma once

#include "engine/core/Error.h"
#include "foundation/tables/TableBase.h"

// The prices, rewards and limits of the camp; tools/economy/tables.py writes their files. The next level of anything
// costs its base price times the multiplier of its present level. An accessor answers an id or a level that its table
// lacks with 0, "" or black.

namespace tuskhold {

/// The currency of a price or a reward.
enum class ItemType { Money, Gem };

/// A table with a single row, which must be there.
template <class T>
class CommonTable : public TableBase<T> {
public:
    static constexpr std::string_view Common = "Common";

    CommonTable() = default;
    explicit CommonTable(std::string_view content) : TableBase<T>(content) {
        if (!this->Contains(Common)) {
            throw Error("the row \"{}\" is missing", Common);
        }
    }
};

struct CostData {
    void Read(const TableRow& row);

    BigAmount Cost;
};

/// The multiplier of an upgrade's price, by the level that it starts from.
class CostTable : public TableBase<CostData> {
public:
    using TableBase::TableBase;

    const BigAmount& Cost(std::string_view id) const { return Row(id).Cost; }
    const BigAmount& Cost(int level) const { return Cost(std::to_string(level)); }
};

using ShipTimeCostData = CostData;
struct ShipTimeCostTable : CostTable {
    using CostTable::CostTable;
};
using ShipCountCostData = CostData;
struct ShipCountCostTable : CostTable {
    using CostTable::CostTable;
};
using GateTimeCostData = CostData;
struct GateTimeCostTable : CostTable {
    using CostTable::CostTable;
};
using TrainingValueCostData = CostData;
struct TrainingValueCostTable : CostTable {
    using CostTable::CostTable;
};
using TrainingSpeedCostData = CostData;
struct TrainingSpeedCostTable : CostTable {
    using CostTable::CostTable;
};
using TrainingCapacityCostData = CostData;
struct TrainingCapacityCostTable : CostTable {
    using CostTable::CostTable;
};
using TrainingQueueCostData = CostData;
struct TrainingQueueCostTable : CostTable {
    using CostTable::CostTable;
};
using ExpeditionCountCostData = CostData;
struct ExpeditionCountCostTable : CostTable {
    using CostTable::CostTable;
};

struct ShipData {
    void Read(const TableRow& row);

    BigAmount TimeCost;
    float DefaultTime = 0;
    int MaxTimeLV = 0;
    BigAmount CountCost;
    int DefaultCount = 0;
    int MaxCountLV = 0;
};

/// The base prices and the highest levels of the ship's two upgrades.
class ShipTable : public CommonTable<ShipData> {
public:
    using CommonTable::CommonTable;

    const BigAmount& TimeCost() const { return Row(Common).TimeCost; }
    float DefaultTime() const { return Row(Common).DefaultTime; }
    int MaxTimeLV() const { return Row(Common).MaxTimeLV; }
    const BigAmount& CountCost() const { return Row(Common).CountCost; }
    int DefaultCount() const { return Row(Common).DefaultCount; }
    int MaxCountLV() const { return Row(Common).MaxCountLV; }
};

struct GateData {
    void Read(const TableRow& row);

    int Index = 0; ///< The number in its titles.
    BigAmount UnlcokCost;
    BigAmount UpgradeCost;
};

/// The gates, in their order.
class GateTable : public TableBase<GateData> {
public:
    using TableBase::TableBase;

    int Index(std::string_view id) const { return Row(id).Index; }
    const BigAmount& UnlcokCost(std::string_view id) const { return Row(id).UnlcokCost; }
    const BigAmount& UpgradeCost(std::string_view id) const { return Row(id).UpgradeCost; }
};

struct TrainingData {
    void Read(const TableRow& row);

    std::string LocalName;
    std::string LocalInfo;
    std::string Icon;
    std::string Asset; ///< Its template.
    Color BGColor1 = Color::Black();
    Color BGColor2 = Color::Black();
    Color BGColor3 = Color::Black();
    std::string UnlockID; ///< The ground that must be unlocked first, or one of the table's markers.
    BigAmount UnlockCost;
    BigAmount RewardValue;
    int SpaceMax = 0; ///< Its highest capacity level.
    BigAmount RewardCost;
    BigAmount TimeCost;
    BigAmount SpaceCost;
    BigAmount LineCost;
};

/// The training grounds, in the order of their list.
class TrainingTable : public TableBase<TrainingData> {
public:
    static constexpr std::string_view UnlockNone = "None";   ///< On sale from the start.
    static constexpr std::string_view Lock = "Lock";         ///< Never on sale.
    static constexpr std::string_view UnlockStart = "Start"; ///< Unlocked for free when the game starts.

    using TableBase::TableBase;

    const std::string& LocalName(std::string_view id) const { return Row(id).LocalName; }
    const std::string& LocalInfo(std::string_view id) const { return Row(id).LocalInfo; }
    const std::string& Icon(std::string_view id) const { return Row(id).Icon; }
    const std::string& Asset(std::string_view id) const { return Row(id).Asset; }
    const Color& BGColor1(std::string_view id) const { return Row(id).BGColor1; }
    const Color& BGColor2(std::string_view id) const { return Row(id).BGColor2; }
    const Color& BGColor3(std::string_view id) const { return Row(id).BGColor3; }
    const std::string& UnlockID(std::string_view id) const { return Row(id).UnlockID; }
    const BigAmount& UnlockCost(std::string_view id) const { return Row(id).UnlockCost; }
    const BigAmount& RewardValue(std::string_view id) const { return Row(id).RewardValue; }
    int SpaceMax(std::string_view id) const { return Row(id).SpaceMax; }
    const BigAmount& RewardCost(std::string_view id) const { return Row(id).RewardCost; }
    const BigAmount& TimeCost(std::string_view id) const { return Row(id).TimeCost; }
    const BigAmount& SpaceCost(std::string_view id) const { return Row(id).SpaceCost; }
    const BigAmount& LineCost(std::string_view id) const { return Row(id).LineCost; }
};

struct TrainingRewardData {
    void Read(const TableRow& row);

    BigAmount Value;
};

/// The multiplier of a ground's money per training, by its reward level.
class TrainingRewardTable : public TableBase<TrainingRewardData> {
public:
    using TableBase::TableBase;

    const BigAmount& RewardValue(int level) const { return Row(std::to_string(level)).Value; }
};

struct ExpeditionData {
    void Read(const TableRow& row);

    int Index = 0; ///< The number in its titles.
    ItemType UnlockCostType = ItemType::Money;
    BigAmount UnlockCostCount;
    BigAmount UpgradeCost;
};

/// The expedition vehicles, in the order of their parking places.
class ExpeditionTable : public TableBase<ExpeditionData> {
public:
    using TableBase::TableBase;

    int Index(std::string_view id) const { return Row(id).Index; }
    ItemType UnlockCostType(std::string_view id) const { return Row(id).UnlockCostType; }
    const BigAmount& UpgradeCost(std::string_view id) const { return Row(id).UpgradeCost; }
    const BigAmount& UnlockCostCountForMoney(std::string_view id) const { return Row(id).UnlockCostCount; }
    int UnlockCostCountForGem(std::string_view id) const { return Row(id).UnlockCostCount.ToInt(); }
};

struct ValueData {
    void Read(const TableRow& row);

    int TrainingBaseTime = 0;
    int TraingBaseSpace = 0;
    int TrainingBaseLine = 0;
    int ExpeditionComeBackTime = 0; ///< Minutes that a vehicle stays away.
    int ExpeditionBaseCount = 0;    ///< A vehicle's seats, before its level is added.
    int ExpeditionMaxLv = 0;
    int OrcBaseReward = 0; ///< Money for each graduate.
};

/// Numbers that hold for the whole camp.
class ValueTable : public CommonTable<ValueData> {
public:
    using CommonTable::CommonTable;

    int TrainingBaseTime() const { return Row(Common).TrainingBaseTime; }
    int TraingBaseSpace() const { return Row(Common).TraingBaseSpace; }
    int TrainingBaseLine() const { return Row(Common).TrainingBaseLine; }
    int ExpeditionComeBackTime() const { return Row(Common).ExpeditionComeBackTime; }
    int ExpeditionBaseCount() const { return Row(Common).ExpeditionBaseCount; }
    int ExpeditionMaxLv() const { return Row(Common).ExpeditionMaxLv; }
    int OrcBaseReward() const { return Row(Common).OrcBaseReward; }
};

struct WarData {
    void Read(const TableRow& row);

    std::string LocalName;
    int UnlockCount = 0; ///< Wars to win before it is offered.
    int NeedCount = 0;   ///< Orcs to send.
    int Time = 0;        ///< In minutes.
    ItemType RewardType = ItemType::Money;
    BigAmount RewardCount; ///< Gems, or a factor on the income rate.
};

/// The wars of the map.
class WarTable : public TableBase<WarData> {
public:
    using TableBase::TableBase;

    const std::string& LocalName(std::string_view id) const { return Row(id).LocalName; }
    int UnlockCount(std::string_view id) const { return Row(id).UnlockCount; }
    int NeedCount(std::string_view id) const { return Row(id).NeedCount; }
    int Time(std::string_view id) const { return Row(id).Time; }
    ItemType RewardType(std::string_view id) const { return Row(id).RewardType; }
    const BigAmount& RewardCountForMoney(std::string_view id) const { return Row(id).RewardCount; }
    int RewardCountForGem(std::string_view id) const { return Row(id).RewardCount.ToInt(); }
};

} // namespace tuskhold
