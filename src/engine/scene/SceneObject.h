#pragma once

#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tuskhold {

/// One bit for each of the 32 layers that an object can be on.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (static_cast<unsigned>(layer) % 32);
}

/// A named place in the scene's tree that owns its components. The `Scene` makes and owns it.
class SceneObject {
public:
    /// What stays the same when an object gets another parent.
    enum class eKeep { World, Local };

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// The names from the top of the scene down to this object, joined with "/".
    std::string Path() const;

    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    /// Its own flag, whatever its parents' are.
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent; }
    const std::vector<SceneObject*>& Children() const { return children; }

    /// Makes this the last child of `newParent`, unless it is its child already.
    void SetParent(SceneObject* newParent, eKeep keep = eKeep::World);
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    /// Follows names joined with "/": "." is the object itself, ".." its parent, and "//Name" the first object of
    /// that name at any depth below. Null when there is none.
    SceneObject* Find(std::string_view path);

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    /// In the world. Under an untransformed parent it reads back exactly as it was set.
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    const Mat4& WorldMatrix() const {
        if (isWorldStale) {
            RefreshWorld();
        }
        return worldMatrix;
    }
    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Adds a component with its default fields. On an active object it wakes at once.
    template <class T>
    T& Add() {
        T& added = AddAsleep<T>();
        Wake(added);
        return added;
    }

    /// The first component that is a `T`, which may also be an interface; or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The same, where its absence is an `Error`.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (match == nullptr) {
            FailMissing(TypeName<T>());
        }
        return *match;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match != nullptr || parent == nullptr ? match : parent->GetInParents<T>();
    }

    /// Every `T` on this object and below it, active or not, in the order of the tree.
    template <class T>
    std::vector<T*> GetInChildren() {
        std::vector<T*> matches;
        Visit([&matches](SceneObject& object) {
            if (T* match = object.Get<T>()) {
                matches.push_back(match);
            }
        });
        return matches;
    }

    /// Calls `visitor` for this object and all below it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(const Visitor& visitor) {
        visitor(*this);
        for (SceneObject* child : children) {
            child->Visit(visitor);
        }
    }

private:
    friend class ComponentRegistry;
    friend class Scene;

    template <class T>
    T& AddAsleep() {
        constexpr bool HasUpdate = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
        return static_cast<T&>(Adopt(std::make_unique<T>(), HasUpdate));
    }
    Component& Adopt(std::unique_ptr<Component> component, bool hasUpdate);
    static void Wake(Component& component);
    [[noreturn]] void FailMissing(std::string_view type) const;

    void RefreshActive();
    bool PassActiveDown();
    void TellComponents();
    void TellChildrenChanged() const;
    void MarkWorldStale();
    void RefreshWorld() const;

    mutable Mat4 worldMatrix{1};
    mutable bool isWorldStale = true;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool survivesSceneChange = false;
    int layer = 0;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

} // namespace tuskhold
