#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace tuskhold {

/// A box in its object's space, for rays to hit and for triggers to notice. Only a live one counts.
class BoxCollider : public Component {
public:
    enum class eRole {
        Solid,   ///< Only rays see it.
        Trigger, ///< Raises `triggerEntered` when a visitor begins to overlap it.
        Visitor,
    };

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const Vec3& Center() const { return center; }
    const Vec3& Size() const { return size; }

    /// How far along the ray it is entered, if at all.
    std::optional<float> Intersect(const Ray& ray) const;

    /// Exact for boxes that are turned alike; otherwise it errs toward yes.
    bool Overlaps(const BoxCollider& other) const;

    /// Raised in a fixed step, with the visitor. A callback may switch colliders on and off.
    Signal<BoxCollider&> triggerEntered;

    /// One fixed step's check of every trigger against every visitor.
    static void RaiseTriggerEvents();

private:
    Vec3 center{0};
    Vec3 size{1};
    eRole role = eRole::Solid;
    std::vector<const BoxCollider*> visitorsInside;
};

struct RayHit {
    BoxCollider* collider;
    float distance;
    Vec3 point;
};

/// Every collider on the mask's layers that the ray hits, nearest first.
std::vector<RayHit> CastRay(const Ray& ray, LayerMask layers = AllLayers);

} // namespace tuskhold
