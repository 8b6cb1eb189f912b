#pragma once

#include "simulation/path/PathNodeTable.h"
#include "simulation/station/StationGrid.h"

namespace tuskhold {

struct PathNode : PathNodeData {
    std::string Key;
};

/// What the drawing shows of the station.
struct StationMarks {
    StationGrid grid;
    Vec3 particlePos{0};
};

/// The node table as a list that can be edited, written back and drawn.
class PathDrawer {
public:
    static constexpr std::string_view ColorNodeKey = "#3A2418";
    static constexpr std::string_view ColorSingleConnectLine = "#FF8A1E";
    static constexpr std::string_view ColorBothConnectLine = "#379164";

    /// Takes the nodes of a node table's text, in file order.
    void LoadJson(std::string_view text);
    std::string ToJson() const;

    /// The first node with that key, or null.
    const PathNode* GetPathNode(std::string_view key) const;

    /// The network from above, with +x to the right and +z up. One-way connections carry an arrow.
    std::string ToSvg(const StationMarks& station) const;

    std::vector<PathNode> pathNodes;

private:
    std::string DrawConnections() const;
    std::string DrawNodes() const;
};

} // namespace tuskhold
