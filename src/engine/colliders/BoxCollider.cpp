/*
 * Keeps the application's enabled boxes in ordered lists and answers rays and overlaps against
 * them. Enabling a box enters it in the full list and, unless it is solid, in the list for its
 * role; disabling undoes that and also clears it from the triggers' memory of who is inside. The
 * fixed-step pass compares that memory with the present overlaps, so an event is raised when an
 * overlap begins and not while it lasts.
 */
#include "engine/colliders/BoxCollider.h"

#include "engine/Application.h"
#include "engine/core/Observers.h"
#include "engine/scene/Fields.h"

namespace tuskhold {
namespace {

struct LiveColliders {
    Observers<BoxCollider> all;
    Observers<BoxCollider> triggers;
    Observers<BoxCollider> visitors;
};

} // namespace

void BoxCollider::Declare(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("size", size);
    fields.Optional("role", role);
}

void BoxCollider::OnEnable() {
    auto& live = App().Get<LiveColliders>();
    live.all.Add(*this);
    if (role != eRole::Solid) {
        (role == eRole::Trigger ? live.triggers : live.visitors).Add(*this);
    }
}

void BoxCollider::OnDisable() {
    auto& live = App().Get<LiveColliders>();
    live.all.Remove(*this);
    // Taken from both role lists without looking at the role, since removing an absent observer
    // does nothing.
    live.triggers.Remove(*this);
    live.visitors.Remove(*this);
    visitorsInside.clear();
    // Drops the pointer the other triggers hold to this box, so none outlives it and a box enabled
    // again inside a trigger counts as entering anew.
    live.triggers.Notify([this](BoxCollider& trigger) { std::erase(trigger.visitorsInside, this); });
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const glm::mat3 axes(Object().WorldMatrix());
    // A scale of zero on some axis flattens the box and leaves the matrix without an inverse.
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    const Vec3 origin = Object().InverseTransformPoint(ray.origin) - center;
    // Left unnormalised, so distances found in local space hold along the world ray too. With a
    // scale of 2 on x, a direction of 1 becomes 0.5 and local lengths are halved alike.
    const Vec3 direction = glm::inverse(axes) * ray.direction;

    // The ray is inside the box where it is between all three pairs of faces.
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] != 0) {
            const float first = (-half - origin[axis]) / direction[axis];
            const float second = (half - origin[axis]) / direction[axis];
            enters = std::max(enters, std::min(first, second));
            leaves = std::min(leaves, std::max(first, second));
        } else if (std::abs(origin[axis]) > half) {
            // The ray runs parallel to these two faces and outside them, so no distance brings it
            // in.
            return std::nullopt;
        }
    }
    // Starting inside gives 0. A box wholly behind the origin has a negative exit, which is less
    // than the entry's starting 0.
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

bool BoxCollider::Overlaps(const BoxCollider& other) const {
    const glm::mat3 axes(Object().WorldMatrix());
    if (glm::determinant(axes) == 0) {
        return false;
    }
    const glm::mat3 toLocal = glm::inverse(axes);
    const glm::mat3 otherAxes = toLocal * glm::mat3(other.Object().WorldMatrix());
    Vec3 reach = size / 2.0F;
    for (int axis = 0; axis < 3; ++axis) {
        // Adds the half extent of the other box along this box's axes. A unit box turned 45
        // degrees about y adds about 0.707 on x, for a reach of 1.207 from a unit box.
        reach += glm::abs(otherAxes[axis]) * (other.size[axis] / 2);
    }
    const Vec3 apart = toLocal * (other.Object().TransformPoint(other.center) - Object().TransformPoint(center));
    return glm::all(glm::lessThanEqual(glm::abs(apart), reach));
}

void BoxCollider::RaiseTriggerEvents() {
    auto& live = App().Get<LiveColliders>();
    live.triggers.Notify([&live](BoxCollider& trigger) {
        live.visitors.Notify([&trigger](BoxCollider& visitor) {
            std::vector<const BoxCollider*>& inside = trigger.visitorsInside;
            // A callback may have disabled this trigger earlier in the same walk; its remaining
            // visitors must then raise nothing.
            if (!trigger.IsLive() || !trigger.Overlaps(visitor)) {
                std::erase(inside, &visitor);
            } else if (std::ranges::find(inside, &visitor) == inside.end()) {
                // Recorded before raising, so that a callback which disables the visitor also
                // erases this entry.
                inside.push_back(&visitor);
                trigger.triggerEntered.Raise(visitor);
            }
        });
    });
}

std::vector<RayHit> CastRay(const Ray& ray, LayerMask layers) {
    std::vector<RayHit> hits;
    App().Get<LiveColliders>().all.Notify([&](BoxCollider& collider) {
        if ((MaskOf(collider.Object().Layer()) & layers) == 0) {
            return;
        }
        if (const std::optional<float> distance = collider.Intersect(ray)) {
            // Equal distances go behind those already there, so ties keep the order of the list.
            const auto behind = std::ranges::upper_bound(hits, *distance, {}, &RayHit::distance);
            hits.insert(behind, {&collider, *distance, ray.At(*distance)});
        }
    });
    return hits;
}

} // namespace tuskhold
