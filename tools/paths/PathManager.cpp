/*
 * Finds the shortest route by trying every way from the start that does not run in a circle. Each
 * step is a tree node that points to the one before it and lives only as long as its recursive
 * call, so a route that beats the best so far is copied out as keys at once.
 */
#include "paths/PathManager.h"

#include <algorithm>

namespace tuskhold {

std::vector<std::string> PathManager::FindPath(const std::string& startID, const std::string& targetID) const {
    if (!nodes.Contains(targetID)) {
        log.Write(eLogLevel::Warning, "Goal Not Found");
        return {};
    }
    Best best;
    SetupTree({nullptr, startID, 0}, targetID, best);
    // The keys run from the goal back to the start, so they are turned round. They are empty if no
    // route was found.
    return {best.keys.rbegin(), best.keys.rend()};
}

void PathManager::SetupTree(const TreePathNode& node, const std::string& targetID, Best& best) const {
    // Coming back to a key already on this way would go on forever.
    if (ContainsParent(node, node.key)) {
        return;
    }
    const std::vector<std::string>& neighbours = nodes.ConnectNodes(node.key);
    if (std::ranges::find(neighbours, targetID) != neighbours.end()) {
        MinTotalDistance(StepTo(node, targetID), best);
        // Distances are straight lines, so no detour from here can beat the direct step.
        return;
    }
    for (const std::string& neighbour : neighbours) {
        SetupTree(StepTo(node, neighbour), targetID, best);
    }
}

void PathManager::MinTotalDistance(const TreePathNode& leaf, Best& best) {
    // Of two equally long routes, the one found first stays.
    if (leaf.totalDistance < best.totalDistance) {
        best = {leaf.totalDistance, KeyNodes(leaf)};
    }
}

PathManager::TreePathNode PathManager::StepTo(const TreePathNode& from, const std::string& key) const {
    return {&from, key, from.totalDistance + glm::distance(nodes.Pos(from.key), nodes.Pos(key))};
}

bool PathManager::ContainsParent(const TreePathNode& node, const std::string& key) {
    return node.parent != nullptr && (node.parent->key == key || ContainsParent(*node.parent, key));
}

std::vector<std::string> PathManager::KeyNodes(const TreePathNode& leaf) {
    std::vector<std::string> keys;
    for (const TreePathNode* node = &leaf; node != nullptr; node = node->parent) {
        keys.push_back(node->key);
    }
    return keys;
}

} // namespace tuskhold
