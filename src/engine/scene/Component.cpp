/*
 * Turns changes of a component's switch and its object's activity into single wake, enable and
 * disable calls.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace tuskhold {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RefreshLive();
}

void Component::WakeIfDue() {
    if (!isAwake && object->IsActiveInHierarchy()) {
        isAwake = true;
        Awake();
    }
}

void Component::RefreshLive() {
    const bool shouldBeLive = isAwake && isEnabled && object->IsActiveInHierarchy();
    if (shouldBeLive == isLive) {
        return;
    }
    // Stored before the hooks run, so a nested refresh compares against the new state.
    isLive = shouldBeLive;
    TheScene().OnLiveChanged(*this);
    if (isLive) {
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace tuskhold
