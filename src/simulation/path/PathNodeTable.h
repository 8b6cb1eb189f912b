#pragma once

#include "foundation/tables/TableBase.h"

namespace tuskhold {

/// A node's role. The game itself only asks for `Training`.
enum class eNodeType { Common, Start, Gate, Training, Station, End, Expedition };

struct PathNodeData {
    void Read(const TableRow& row);

    eNodeType NodeType = eNodeType::Common;
    Vec3 Pos{0};
    std::vector<std::string> ConnectNodes; ///< One straight step away. A connection may be one-way.
};

/// The places that orcs walk between. An id that it lacks is a common node at the origin with no connections.
class PathNodeTable : public TableBase<PathNodeData> {
public:
    using TableBase::TableBase;

    const Vec3& Pos(std::string_view id) const { return Row(id).Pos; }
    eNodeType NodeType(std::string_view id) const { return Row(id).NodeType; }
    const std::vector<std::string>& ConnectNodes(std::string_view id) const { return Row(id).ConnectNodes; }

    // The ids of all nodes of one type, in file order.
    std::vector<std::string> Nodes_Start() const { return Nodes(eNodeType::Start); }
    std::vector<std::string> Nodes_Gate() const { return Nodes(eNodeType::Gate); }
    std::vector<std::string> Nodes_Training() const { return Nodes(eNodeType::Training); }
    std::vector<std::string> Nodes_Station() const { return Nodes(eNodeType::Station); }
    std::vector<std::string> Nodes_End() const { return Nodes(eNodeType::End); }
    std::vector<std::string> Nodes_Expedition() const { return Nodes(eNodeType::Expedition); }

private:
    std::vector<std::string> Nodes(eNodeType type) const;
};

/// Where a node of the running game is.
const Vec3& NodePos(std::string_view id);

} // namespace tuskhold
