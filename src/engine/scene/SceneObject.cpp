/*
 * Keeps three things in step across the tree: the links between parents and children, the active
 * flags and the cached world matrices. Local placement is what is stored; a change marks the
 * matrices from there down as stale, and the next read works them out again from the parents. A
 * change of activity runs in two passes, first the flags and then the components. An object owns
 * its components but not its children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace tuskhold {
namespace {

SceneObject* FindChild(const SceneObject& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.Children(), name, &SceneObject::Name);
    return found == parent.Children().end() ? nullptr : *found;
}

// Searches depth first, a child before what is below it, and all of that before the next sibling.
// With children A and X, where A holds another X, the one inside A is found.
SceneObject* FindDescendant(const SceneObject& parent, std::string_view name) {
    for (SceneObject* child : parent.Children()) {
        if (SceneObject* found = child->Name() == name ? child : FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// The product of the scales above and on an object, which is its true scale unless it is sheared.
Vec3 ScaleInWorld(const SceneObject* object) {
    return object == nullptr ? Vec3(1) : ScaleInWorld(object->Parent()) * object->LocalScale();
}

bool IsFlattened(const Vec3& scale) {
    return scale.x == 0 || scale.y == 0 || scale.z == 0;
}

} // namespace

std::string SceneObject::Path() const {
    return parent == nullptr ? name : parent->Path() + "/" + name;
}

void SceneObject::SetActive(bool active) {
    if (active != isActiveSelf) {
        isActiveSelf = active;
        RefreshActive();
    }
}

void SceneObject::SetParent(SceneObject* newParent, eKeep keep) {
    if (newParent == parent) {
        return;
    }
    // World values are read before the links change, since afterwards they would follow from the
    // new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 oldScale = ScaleInWorld(parent);
    const Vec3 newScale = ScaleInWorld(newParent);

    if (parent != nullptr) {
        std::erase(parent->children, this);
        parent->TellChildrenChanged();
    }
    parent = newParent;
    if (parent != nullptr) {
        parent->children.push_back(this);
    }
    // Needed even when the local placement is kept, because the same local values now give another
    // world matrix.
    MarkWorldStale();

    // Under a parent with a zero scale the division below has no answer, so the local placement
    // stays as it is.
    const bool keepsWorld = keep == eKeep::World && !IsFlattened(newScale);
    if (keepsWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // A local scale of 2 under a parent scaled by 3 becomes 2 * 3 / 6 = 1 under one scaled by
        // 6, so it is 6 in the world both times.
        SetLocalScale(localScale * (oldScale / newScale));
    }
    for (const auto& component : components) {
        component->OnReparented(keepsWorld);
    }
    // Comes last, so that components which wake or go quiet through the new parent see the final
    // placement.
    RefreshActive();
}

// The index counts places with this object taken out, and one too large means the end: in A, B, C,
// moving A to 5 gives min(5, 2) = 2, hence B, C, A. An object at the top of the scene has no
// siblings list, and nothing happens.
void SceneObject::SetSiblingIndex(std::size_t index) {
    if (parent != nullptr) {
        std::vector<SceneObject*>& siblings = parent->children;
        std::erase(siblings, this);
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
        parent->TellChildrenChanged();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const bool isDeep = path.starts_with("//");
    // Each call takes off the leading slashes and one step, and passes the rest on with its
    // slashes. "Arm//Hand" finds the child "Arm", then calls it with "//Hand", which is how that
    // call knows to search at any depth.
    path.remove_prefix(isDeep ? 2 : path.starts_with('/') ? 1 : 0);
    const std::string_view step = path.substr(0, path.find('/'));

    SceneObject* next = this;
    if (step == "..") {
        // Null at the top of the scene, which ends the search.
        next = parent;
    } else if (step != ".") {
        next = isDeep ? FindDescendant(*this, step) : FindChild(*this, step);
    }
    return next == nullptr ? nullptr : next->Find(path.substr(step.size()));
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    localPosition = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    localRotation = rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    localScale = scale;
    MarkWorldStale();
}

Quat SceneObject::Rotation() const {
    return parent == nullptr ? localRotation : parent->Rotation() * localRotation;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent == nullptr ? position : parent->InverseTransformPoint(position));
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // from the left, where Rotation puts it on.
    SetLocalRotation(parent == nullptr ? rotation : glm::conjugate(parent->Rotation()) * rotation);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // The matrix without its translation: rotation and scale of this object and all above it.
    const glm::mat3 axes(WorldMatrix());
    const Vec3 offset = world - Position();
    if (axes == glm::mat3(1)) {
        return offset;
    }
    // A flattened object has no inside: every point maps to its origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * offset;
}

// Does not wake the component; that is left to the caller, so a template's fields can be read in
// between.
Component& SceneObject::Adopt(std::unique_ptr<Component> component, bool hasUpdate) {
    component->object = this;
    component->hasUpdate = hasUpdate;
    return *components.emplace_back(std::move(component));
}

// Also runs for components that are awake already, since TellComponents calls it at each change of
// activity.
void SceneObject::Wake(Component& component) {
    component.WakeIfDue();
    component.RefreshLive();
}

void SceneObject::FailMissing(std::string_view type) const {
    throw Error("{} has no {}", Path(), type);
}

void SceneObject::RefreshActive() {
    // All flags settle first, so that a component that wakes sees the whole tree as it will be.
    if (PassActiveDown()) {
        TellComponents();
    }
}

bool SceneObject::PassActiveDown() {
    const bool isActive = isActiveSelf && (parent == nullptr || parent->isActiveInHierarchy);
    // With no change here nothing below changes either, as those flags depend on this one.
    // Switching an object off under an inactive parent thus tells no component.
    if (isActive == isActiveInHierarchy) {
        return false;
    }
    isActiveInHierarchy = isActive;
    for (SceneObject* child : children) {
        child->PassActiveDown();
    }
    return true;
}

// Components further down the tree are told before those of their parents.
void SceneObject::TellComponents() {
    // A component that wakes may add children and components, or move them away.
    for (SceneObject* child : std::vector(children)) {
        child->TellComponents();
    }
    // The count is fixed at the start because a component added meanwhile is woken by Add itself.
    // An index is used because adding may move the list's storage.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        Wake(*components[index]);
    }
}

void SceneObject::TellChildrenChanged() const {
    for (const auto& component : components) {
        component->OnChildrenChanged();
    }
}

void SceneObject::MarkWorldStale() {
    // All below a stale object is stale already.
    if (!isWorldStale) {
        isWorldStale = true;
        for (SceneObject* child : children) {
            child->MarkWorldStale();
        }
    }
}

// Asking the parent for its matrix refreshes it first, so a fresh object never sits below a stale
// one. MarkWorldStale relies on this when it stops at an object that is stale already.
void SceneObject::RefreshWorld() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    worldMatrix = parent == nullptr ? local : parent->WorldMatrix() * local;
    isWorldStale = false;
}

} // namespace tuskhold
