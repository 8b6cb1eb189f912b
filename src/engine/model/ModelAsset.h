#pragma once

#include "engine/animation/Clip.h"
#include "engine/draw/Mesh.h"
#include "engine/model/NodeMotion.h"

#include <optional>

namespace tuskhold {

class AssetStore;

/// A binary glTF file as the game uses it: a tree of rigid nodes, their meshes, and the clips that move them.
struct ModelAsset {
    struct Node {
        std::string name;
        std::optional<std::size_t> parent; ///< Always earlier in the list.
        std::optional<std::size_t> mesh;
    };

    /// How each node moves in one clip.
    using Motion = std::vector<NodeMotion>;

    static ModelAsset Load(AssetStore& store, const std::string& address);

    std::optional<std::size_t> FindNode(std::string_view name) const;

    std::vector<Mesh> meshes;
    std::vector<Node> nodes;
    Motion rest;
    std::vector<Clip> clips;
    std::vector<Motion> motions; ///< One for each clip.

    /// No pose of any clip takes a point farther than this from the model's origin.
    float reach = 0;
};

} // namespace tuskhold
