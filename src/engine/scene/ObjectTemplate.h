#pragma once

#include "engine/assets/DataNode.h"
#include "engine/core/Math.h"

namespace tuskhold {

/// A tree of objects as a scene or template file describes it, with the templates it nests already merged in.
/// docs/templates.md gives the format.
struct ObjectTemplate {
    static ObjectTemplate Load(AssetStore& store, const std::string& address);

    /// `store` serves the nested templates.
    static ObjectTemplate FromData(AssetStore& store, const DataNode& data, std::string name);

    std::string name;
    bool isActive = true;
    int layer = 0;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<DataNode> components; ///< Each is keyed by its type's name.
    std::vector<ObjectTemplate> children;
};

} // namespace tuskhold
