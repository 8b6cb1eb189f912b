#pragma once

#include "engine/assets/DataNode.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace tuskhold {

/// A field's value as written, with the object that its paths start from (null in a data asset).
/// To make a new type readable, declare a `ReadField` overload for it beside the type.
struct FieldValue {
    const DataNode& node;
    SceneObject* owner = nullptr;

    /// The value as one word or text; an error when it is a list or a map.
    const std::string& Scalar() const;
};

/// Handed to `Declare`, which names each field once; a written field that it does not name is an error.
class Fields {
public:
    explicit Fields(const FieldValue& map);

    template <class T>
    void Required(std::string_view name, T& member) {
        if (!Optional(name, member)) {
            FailMissing(name);
        }
    }

    /// Leaves `member` as it is when the field is not written. Answers whether it was.
    template <class T>
    bool Optional(std::string_view name, T& member) {
        const DataNode* written = Take(name);
        if (written != nullptr) {
            ReadField(FieldValue{*written, source.owner}, member);
        }
        return written != nullptr;
    }

    /// Rejects the value of a field that was read, or the whole map when that field is not written.
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    void RejectUndeclared() const;

private:
    const DataNode* Take(std::string_view name);
    [[noreturn]] void FailMissing(std::string_view name) const;

    FieldValue source;
    std::vector<bool> taken;
};

void ReadField(const FieldValue& value, bool& out);
void ReadField(const FieldValue& value, int& out);
void ReadField(const FieldValue& value, float& out);
void ReadField(const FieldValue& value, std::string& out);
void ReadField(const FieldValue& value, Vec2& out); ///< A list, or one number for every axis; likewise below.
void ReadField(const FieldValue& value, Vec3& out);
void ReadField(const FieldValue& value, Vec4& out);
void ReadField(const FieldValue& value, Color& out);
void ReadField(const FieldValue& value, Curve& out);
void ReadField(const FieldValue& value, SceneObject*& out);

template <Enumeration E>
void ReadField(const FieldValue& value, E& out) {
    const std::optional<E> member = EnumFromName<E>(value.Scalar());
    if (!member) {
        value.node.Fail("\"" + value.Scalar() + "\" is no " + std::string(TypeName<E>()));
    }
    out = *member;
}

/// A component is named by the path of its object.
template <std::derived_from<Component> T>
void ReadField(const FieldValue& value, T*& out) {
    SceneObject* object = nullptr;
    ReadField(value, object);
    out = object->Get<T>();
    if (out == nullptr) {
        value.node.Fail("\"" + value.Scalar() + "\" has no " + std::string(TypeName<T>()));
    }
}

/// Any record with a `Declare` is written as a map.
template <class T>
    requires requires(T record, Fields fields) { record.Declare(fields); }
void ReadField(const FieldValue& value, T& out) {
    Fields fields(value);
    out.Declare(fields);
    fields.RejectUndeclared();
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& out) {
    ReadField(value, out.emplace());
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& out) {
    if (value.node.kind != DataNode::eKind::List) {
        value.node.Fail("expected a list");
    }
    out.clear();
    for (const DataNode& item : value.node.items) {
        ReadField(FieldValue{item, value.owner}, out.emplace_back());
    }
}

} // namespace tuskhold
