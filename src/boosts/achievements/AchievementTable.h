#pragma once

#include "foundation/tables/TableBase.h"

namespace tuskhold {

/// One mission.
struct AchievementData {
    /// The values of `ProfitType`.
    static constexpr std::uint8_t MoneyProfit = 1;
    static constexpr std::uint8_t GemProfit = 101;

    void Read(const TableRow& row);

    std::string Type; ///< The counter that it watches.
    std::string LocalName;
    std::string LocalInfo;
    std::int64_t Times = 0; ///< The count that meets it.
    std::uint8_t ProfitType = 0;
    std::uint64_t ProfitValue = 0;
    std::string AssetIcon;
    Color ColorBack = Color::White();
};

/// The missions, in the order in which they open.
class AchievementTable : public TableBase<AchievementData> {
public:
    using TableBase::TableBase;

    const std::string& Type(std::string_view id) const { return Row(id).Type; }
    std::int64_t Times(std::string_view id) const { return Row(id).Times; }
    const std::string& LocalName(std::string_view id) const { return Row(id).LocalName; }
    const std::string& LocalInfo(std::string_view id) const { return Row(id).LocalInfo; }
    const std::string& AssetIcon(std::string_view id) const { return Row(id).AssetIcon; }
    const Color& ColorBack(std::string_view id) const { return Row(id).ColorBack; }

    /// The ids of the missions that a new game starts with.
    std::span<const std::string> TopThree() const { return std::span(GetListID()).first(std::min(Count(), 3)); }
    /// The counters that its missions watch, each once, in file order.
    std::vector<std::string> DistinctTypes() const;
};

} // namespace tuskhold
