#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tuskhold {

class AssetStore;

/// A YAML value that remembers where it was written. As an asset it is a whole file.
struct DataNode {
    enum class eKind { Empty, Scalar, List, Map };

    static DataNode Load(AssetStore& store, const std::string& address);
    static DataNode Parse(const std::string& text, const std::string& fileName);

    /// The entry of a map under `name`, or null.
    const DataNode* Find(std::string_view name) const;

    /// Throws an `Error` that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view problem) const;

    eKind kind = eKind::Empty;
    std::string key; ///< The name it has in its map; a list's items carry the list's.
    std::string scalar;
    std::vector<DataNode> items; ///< Of a list or a map, in file order.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

} // namespace tuskhold
