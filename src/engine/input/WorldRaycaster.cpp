/*
 * Finds the object that a pointer hits in the world, through the camera on the same object.
 */
#include "engine/input/WorldRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Fields.h"

namespace tuskhold {

void WorldRaycaster::Declare(Fields& fields) {
    std::vector<int> layers;
    if (fields.Optional("layers", layers)) {
        // A given list replaces the default of all layers, and an empty one lets nothing be hit.
        eventMask = 0;
        for (const int layer : layers) {
            eventMask |= MaskOf(layer);
        }
    }
}

SceneObject* WorldRaycaster::ObjectAt(Vec2 pixel) const {
    for (const RayHit& hit : CastRay(Object().Require<Camera>().ScreenPointToRay(pixel), eventMask)) {
        // A collider without a tap handler is passed over and does not block those behind it.
        if (hit.collider->Object().GetInParents<TapHandler>() != nullptr) {
            return &hit.collider->Object();
        }
    }
    return nullptr;
}

} // namespace tuskhold
