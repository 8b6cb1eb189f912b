#pragma once

#include "engine/scene/SceneObject.h"

namespace tuskhold {

/// Beside the main camera and live, it lets pointers reach the colliders that no widget covers.
class WorldRaycaster : public Component {
public:
    void Declare(Fields& fields) override;

    /// The layers whose colliders take pointer events.
    LayerMask EventMask() const { return eventMask; }
    void SetEventMask(LayerMask mask) { eventMask = mask; }

    /// The nearest collider's object at a screen point that has a tap handler on it or above it; or null.
    SceneObject* ObjectAt(Vec2 pixel) const;

private:
    LayerMask eventMask = AllLayers;
};

} // namespace tuskhold
