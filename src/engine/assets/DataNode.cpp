/*
 * Turns YAML text into a tree of nodes that share one file name and carry their own line. `Parse`
 * makes the root, and `Fill` walks the YAML recursively. `Child` sets a node's key and place
 * before its content is read, so a failure at any depth can name them.
 */
#include "engine/assets/DataNode.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace tuskhold {
namespace {

DataNode Child(const DataNode& parent, std::string key, const YAML::Node& place) {
    DataNode child;
    child.key = std::move(key);
    child.file = parent.file;
    child.line = place.Mark().line + 1;
    return child;
}

// A YAML null matches no branch and stays `Empty`.
void Fill(DataNode& node, const YAML::Node& yaml) {
    if (yaml.IsScalar()) {
        node.kind = DataNode::eKind::Scalar;
        node.scalar = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = DataNode::eKind::List;
        for (const YAML::Node& item : yaml) {
            Fill(node.items.emplace_back(Child(node, node.key, item)), item);
        }
    } else if (yaml.IsMap()) {
        // Must be set before the loop, since `Find` returns null for anything but a map and would
        // miss repeated keys.
        node.kind = DataNode::eKind::Map;
        for (const auto& entry : yaml) {
            // The line is the key's, not the value's, so a value that starts further down is still
            // reported at its name.
            DataNode child = Child(node, entry.first.Scalar(), entry.first);
            if (node.Find(child.key) != nullptr) {
                child.Fail("written twice");
            }
            Fill(node.items.emplace_back(std::move(child)), entry.second);
        }
    }
}

} // namespace

DataNode DataNode::Load(AssetStore& store, const std::string& address) {
    return Parse(store.ReadFile(address), address);
}

DataNode DataNode::Parse(const std::string& text, const std::string& fileName) {
    DataNode root;
    root.file = std::make_shared<const std::string>(fileName);
    root.line = 1;
    try {
        Fill(root, YAML::Load(text));
    } catch (const YAML::Exception& failure) {
        // Gives syntax errors the same "file:line: problem" form as `Fail`, whose own errors pass
        // through this handler untouched.
        throw Error("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg);
    }
    return root;
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return kind != eKind::Map || found == items.end() ? nullptr : &*found;
}

void DataNode::Fail(std::string_view problem) const {
    throw Error("{}:{}: {}{}{}", *file, line, key, key.empty() ? "" : ": ", problem);
}

} // namespace tuskhold
