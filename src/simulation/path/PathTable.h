#pragma once

#include "foundation/tables/TableBase.h"

namespace tuskhold {

struct PathData {
    void Read(const TableRow& row) { row.Column("Path", Path); }

    std::vector<std::string> Path; ///< Node ids, from the start to the goal.
};

/// Every route that an orc can ask for, so that nothing is searched while the game runs. `make paths` writes its file.
class PathTable : public TableBase<PathData> {
public:
    using TableBase::TableBase;

    static std::string RouteID(const std::string& start, const std::string& goal) { return start + "_" + goal; }

    /// Empty when the table has no such route.
    const std::vector<std::string>& Path(const std::string& start, const std::string& goal) const {
        return Row(RouteID(start, goal)).Path;
    }
};

} // namespace tuskhold
