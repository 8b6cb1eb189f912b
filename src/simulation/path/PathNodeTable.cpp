/*
 * Reads path nodes from table rows and finds them by type or id.
 */
#include "simulation/path/PathNodeTable.h"

#include "foundation/assets/ResourceStation.h"

namespace tuskhold {

void PathNodeData::Read(const TableRow& row) {
    row.Column("NodeType", NodeType);
    row.Column("Pos", Pos);
    row.Column("ConnectNodes", ConnectNodes);
}

std::vector<std::string> PathNodeTable::Nodes(eNodeType type) const {
    // This is a copy, so erasing from it leaves the table whole and keeps the file order.
    std::vector<std::string> ids = GetListID();
    std::erase_if(ids, [&](const std::string& id) { return NodeType(id) != type; });
    return ids;
}

const Vec3& NodePos(std::string_view id) {
    return ResourceStation::LoadJson<PathNodeTable>().Pos(id);
}

} // namespace tuskhold
