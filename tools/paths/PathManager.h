#pragma once

#include "simulation/path/PathNodeTable.h"

namespace tuskhold {

/// Finds routes by trying every path that visits no node twice. That grows fast with the loops in the network, which is
/// why the game only ever looks routes up.
class PathManager {
public:
    /// Both must outlive it.
    PathManager(const PathNodeTable& network, LogSink& warnings) : nodes(network), log(warnings) {}

    /// The shortest route, start first; empty when there is none. A path that can step onto the goal does so, and of
    /// equally long routes the first in the order of the connections wins.
    std::vector<std::string> FindPath(const std::string& startID, const std::string& targetID) const;

private:
    /// One step of the search tree. Only the branch that is being explored exists, on the stack.
    struct TreePathNode {
        const TreePathNode* parent;
        const std::string& key;
        float totalDistance;
    };

    struct Best {
        float totalDistance = std::numeric_limits<float>::max();
        std::vector<std::string> keys;
    };

    /// Grows the search tree below `node`, one branch at a time, and keeps the best leaf that reaches the target.
    void SetupTree(const TreePathNode& node, const std::string& targetID, Best& best) const;
    TreePathNode StepTo(const TreePathNode& from, const std::string& key) const;
    static bool ContainsParent(const TreePathNode& node, const std::string& key);

    /// Keeps `leaf` only when it is strictly shorter, so that of equal routes the one found first wins.
    static void MinTotalDistance(const TreePathNode& leaf, Best& best);

    /// From `leaf` up to the root.
    static std::vector<std::string> KeyNodes(const TreePathNode& leaf);

    const PathNodeTable& nodes;
    LogSink& log;
};

} // namespace tuskhold
