/*
 * Gives an object one relay, however often it is asked for, so that listeners share its signals.
 */
#include "engine/input/PointerRelay.h"

#include "engine/widgets/Rect.h"

namespace tuskhold {

PointerRelay& PointerRelay::Of(SceneObject& object) {
    if (auto* relay = object.Get<PointerRelay>()) {
        return *relay;
    }
    if (auto* rect = object.Get<Rect>()) {
        rect->SetTakesTaps(true);
    }
    return object.Add<PointerRelay>();
}

} // namespace tuskhold
