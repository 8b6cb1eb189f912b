#pragma once

#include "foundation/tables/TableBase.h"

#include <optional>

namespace tuskhold {

/// The permanent upgrades that gems buy. The record stores their names.
enum class eEpicUpgrades {
    TrainingProfit,
    TrainingTime,
    MoveSpeed,
    ShipCount,
    ShipTime,
    GateTime,
    GraduationProfit,
    DragonPorfit,
    AirShipCount,
    TreasurePorfit,
};

struct EpicUpgradesData {
    void Read(const TableRow& row);

    eEpicUpgrades Type = eEpicUpgrades::TrainingProfit;
    std::string LocalName;
    std::string LocalInfo;
    std::string Asset; ///< Its icon.
    Color IconColor = Color::White();
    int UpgradeValue = 0;         ///< A percentage or a count, for each level.
    std::string UpgradeValueType; ///< The unit shown after it.
    int BaseCost = 0;
    int CostAdd = 0;  ///< Gems added to the price for each level bought.
    int MaxValue = 0; ///< Its highest level.
};

/// What each epic upgrade gives and costs. `EpicBonus` applies them.
class EpicUpgradesTable : public TableBase<EpicUpgradesData> {
public:
    using TableBase::TableBase;

    eEpicUpgrades Type(std::string_view id) const { return Row(id).Type; }
    const std::string& LocalName(std::string_view id) const { return Row(id).LocalName; }
    const std::string& LocalInfo(std::string_view id) const { return Row(id).LocalInfo; }
    const std::string& Asset(std::string_view id) const { return Row(id).Asset; }
    const Color& IconColor(std::string_view id) const { return Row(id).IconColor; }
    int UpgradeValue(std::string_view id) const { return Row(id).UpgradeValue; }
    const std::string& UpgradeValueType(std::string_view id) const { return Row(id).UpgradeValueType; }
    int BaseCost(std::string_view id) const { return Row(id).BaseCost; }
    int CostAdd(std::string_view id) const { return Row(id).CostAdd; }
    int MaxValue(std::string_view id) const { return Row(id).MaxValue; }

    /// An upgrade's row goes by its number.
    static std::string ID(eEpicUpgrades type) { return std::to_string(static_cast<int>(type)); }

    /// The first row of that type, if there is one.
    std::optional<std::string> TypeToID(eEpicUpgrades type) const;
};

} // namespace tuskhold
