/*
 * Turns parsed data nodes into typed members. Fields walks one map: an Optional or Required call
 * marks its entry as taken and hands the value to the ReadField overload for the member's type,
 * which for lists, vectors and records calls ReadField again on the parts. Once a record's Declare
 * is done, RejectUndeclared reports an entry that was not taken. A node's Fail does not return, so
 * code after a check may rely on it.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace tuskhold {
namespace {

// The whole text must be used up: "12px" stops at the p and fails, as do an empty text, a leading
// plus or space, and a number too large for the type.
template <class Number>
void ReadNumber(const FieldValue& value, Number& out, std::string_view expected) {
    const std::string& text = value.Scalar();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    if (error != std::errc{} || stop != end) {
        value.node.Fail(fmt::format("\"{}\" is not {}", text, expected));
    }
}

template <class Vector>
void ReadVector(const FieldValue& value, Vector& out) {
    const DataNode& node = value.node;
    // A single 2 fills each axis with 2; a list must have exactly one entry per axis.
    const bool isOneForAll = node.kind == DataNode::eKind::Scalar;
    if (!isOneForAll && (node.kind != DataNode::eKind::List || std::ssize(node.items) != Vector::length())) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        ReadField(FieldValue{isOneForAll ? node : node.items[axis]}, out[axis]);
    }
}

} // namespace

const std::string& FieldValue::Scalar() const {
    if (node.kind != DataNode::eKind::Scalar) {
        node.Fail("expected a single value");
    }
    return node.scalar;
}

// Holds a reference to the map's node, which must outlive it. An empty node counts as a map
// without fields.
Fields::Fields(const FieldValue& map) : source(map), taken(map.node.items.size()) {
    if (map.node.kind != DataNode::eKind::Map && map.node.kind != DataNode::eKind::Empty) {
        map.node.Fail("expected a map of fields");
    }
}

void Fields::Fail(std::string_view name, std::string_view problem) const {
    const DataNode* written = source.node.Find(name);
    (written != nullptr ? *written : source.node).Fail(problem);
}

void Fields::RejectUndeclared() const {
    for (std::size_t index = 0; index < taken.size(); ++index) {
        if (!taken[index]) {
            source.node.items[index].Fail(fmt::format("{} has no such field", source.node.key));
        }
    }
}

const DataNode* Fields::Take(std::string_view name) {
    const DataNode* written = source.node.Find(name);
    if (written != nullptr) {
        // The pointer's distance from the first item is its index in taken, so Find must answer
        // with an element of items itself.
        taken[written - source.node.items.data()] = true;
    }
    return written;
}

void Fields::FailMissing(std::string_view name) const {
    source.node.Fail(fmt::format("the field {} is missing", name));
}

void ReadField(const FieldValue& value, bool& out) {
    if (value.Scalar() != "true" && value.Scalar() != "false") {
        value.node.Fail("expected true or false");
    }
    out = value.Scalar() == "true";
}

void ReadField(const FieldValue& value, int& out) {
    ReadNumber(value, out, "a whole number");
}

void ReadField(const FieldValue& value, float& out) {
    ReadNumber(value, out, "a number");
}

void ReadField(const FieldValue& value, std::string& out) {
    out = value.Scalar();
}

void ReadField(const FieldValue& value, Vec2& out) {
    ReadVector(value, out);
}

void ReadField(const FieldValue& value, Vec3& out) {
    ReadVector(value, out);
}

void ReadField(const FieldValue& value, Vec4& out) {
    ReadVector(value, out);
}

void ReadField(const FieldValue& value, Color& out) {
    const std::optional<Color> color = Color::FromHex(value.Scalar());
    if (!color) {
        value.node.Fail("expected a colour, RRGGBB or RRGGBBAA");
    }
    out = *color;
}

void ReadField(const FieldValue& value, Curve& out) {
    if (value.node.kind == DataNode::eKind::Scalar) {
        eEase ease{};
        ReadField(value, ease);
        out = ease;
        return;
    }
    std::vector<Vec2> keys;
    ReadField(value, keys);
    // Equal inputs are refused too: keys at 0, 0.5 and 0.5 fail.
    if (keys.empty() || std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end()) {
        value.node.Fail("expected keys whose inputs rise");
    }
    out = Curve(std::move(keys));
}

void ReadField(const FieldValue& value, SceneObject*& out) {
    // Without an owner no path can be resolved, so a reference in a data asset ends in the error
    // below.
    out = value.owner == nullptr ? nullptr : value.owner->Find(value.Scalar());
    if (out == nullptr) {
        value.node.Fail(fmt::format("there is no object at \"{}\"", value.Scalar()));
    }
}

} // namespace tuskhold
