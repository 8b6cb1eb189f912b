/*
 * Builds a tree of object descriptions out of parsed map data. Loading a file names the root after
 * it and hands its data to a Merger, which lays it over an empty root. For each map the Merger
 * first applies the template it nests, then the map's own entries, so what is written nearer to
 * the user wins. Children go through the same step recursively, which lets a template be nested at
 * any depth, and one stack of addresses shared by that recursion stops endless nesting.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace tuskhold {
namespace {

// Only an ASCII capital marks a component, and the check for an empty key must come first because
// front() needs a character.
bool NamesComponent(const DataNode& entry) {
    return !entry.key.empty() && entry.key.front() >= 'A' && entry.key.front() <= 'Z';
}

/// Lays one description after another over an object, following the templates that they nest.
class Merger {
public:
    explicit Merger(AssetStore& assets) : store(assets) {}

    void Apply(ObjectTemplate& object, const DataNode& data) {
        RequireMap(data);
        // The nested template goes first wherever it stands in the map, so that the entries beside
        // it override what it gives.
        if (const DataNode* nested = data.Find("template")) {
            ApplyNested(object, *nested);
        }
        for (const DataNode& entry : data.items) {
            if (NamesComponent(entry)) {
                ApplyComponent(object, entry);
            } else if (entry.key == "children") {
                ApplyChildren(object, entry);
            } else if (entry.key != "template") {
                ApplyProperty(object, entry);
            }
        }
    }

private:
    // An empty node passes as a map without entries, so a child or component may be written with a
    // key and no body.
    static void RequireMap(const DataNode& data) {
        if (data.kind != DataNode::eKind::Map && data.kind != DataNode::eKind::Empty) {
            data.Fail("expected a map");
        }
    }

    void ApplyNested(ObjectTemplate& object, const DataNode& reference) {
        const std::string address = "Template/" + FieldValue{reference}.Scalar() + ".yaml";
        if (!store.Exists(address)) {
            reference.Fail("there is no " + address);
        }
        if (std::ranges::find(nesting, address) != nesting.end()) {
            reference.Fail(address + " nests itself");
        }
        nesting.push_back(address);
        Apply(object, store.Load<DataNode>(address));
        // Taken off again so that two siblings can use the same template; only one that is still
        // being applied counts as nesting itself.
        nesting.pop_back();
    }

    // A property that is not written keeps the value from the nested template, or else the
    // default.
    static void ApplyProperty(ObjectTemplate& object, const DataNode& entry) {
        const FieldValue value{entry};
        if (entry.key == "active") {
            ReadField(value, object.isActive);
        } else if (entry.key == "layer") {
            ReadField(value, object.layer);
        } else if (entry.key == "position") {
            ReadField(value, object.position);
        } else if (entry.key == "rotation") {
            ReadField(value, object.rotation);
        } else if (entry.key == "scale") {
            ReadField(value, object.scale);
        } else {
            entry.Fail("an object has no such property");
        }
    }

    static void ApplyComponent(ObjectTemplate& object, const DataNode& entry) {
        const auto inherited = std::ranges::find(object.components, entry.key, &DataNode::key);
        // With nothing inherited to remove, "none" goes on to RequireMap like any other value.
        if (entry.scalar == "none" && inherited != object.components.end()) {
            object.components.erase(inherited);
            return;
        }
        RequireMap(entry);
        if (inherited == object.components.end()) {
            object.components.push_back(entry);
            return;
        }
        // The inherited entry may have been empty, and it is about to hold fields.
        inherited->kind = DataNode::eKind::Map;
        for (const DataNode& field : entry.items) {
            // A field is replaced whole, not merged deeper, and moves to the end: {a: 1, b: 2}
            // overlaid with {a: 3} becomes {b: 2, a: 3}.
            std::erase_if(inherited->items, [&field](const DataNode& old) { return old.key == field.key; });
            inherited->items.push_back(field);
        }
    }

    void ApplyChildren(ObjectTemplate& object, const DataNode& children) {
        RequireMap(children);
        for (const DataNode& entry : children.items) {
            // The reference stays valid during Apply, which adds only to the child's own lists and
            // to those below it.
            Apply(ChildAt(object, entry.key, entry), entry);
        }
    }

    /// The last name of the path is added when it is new; those before it must exist.
    static ObjectTemplate& ChildAt(ObjectTemplate& object, std::string_view path, const DataNode& entry) {
        // For "Arm/Hand" the name is "Arm", and the search goes on in that child with "Hand".
        // Without a slash the name is the whole path.
        const std::string_view name = path.substr(0, path.find('/'));
        const bool isLast = name.size() == path.size();
        const auto found = std::ranges::find(object.children, name, &ObjectTemplate::name);
        if (found != object.children.end()) {
            return isLast ? *found : ChildAt(*found, path.substr(name.size() + 1), entry);
        }
        if (!isLast) {
            entry.Fail("there is no child named " + std::string(name));
        }
        ObjectTemplate& added = object.children.emplace_back();
        added.name = name;
        return added;
    }

    AssetStore& store;
    // The templates being applied at this moment, outermost first.
    std::vector<std::string> nesting;
};

} // namespace

ObjectTemplate ObjectTemplate::Load(AssetStore& store, const std::string& address) {
    // The stem drops folders and extension: "Template/Crate.yaml" gives a root named "Crate".
    return FromData(store, DataNode::Load(store, address), std::filesystem::path(address).stem().string());
}

ObjectTemplate ObjectTemplate::FromData(AssetStore& store, const DataNode& data, std::string name) {
    ObjectTemplate root;
    root.name = std::move(name);
    Merger(store).Apply(root, data);
    return root;
}

} // namespace tuskhold
