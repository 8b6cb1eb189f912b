/*
 * Calls the listed objects that are active and enabled, in order, whenever it is updated; the set
 * answers whether an object is listed, the vector keeps the order, and both change together.
 */
#include "foundation/core/UpdateSystem.h"

namespace tuskhold {

void UpdateSystem::Awake() {
    Scene::KeepAcrossScenes(Object());
}

void UpdateSystem::AddToList(IUpdateMono& mono) {
    if (listed.insert(&mono).second) {
        updateMonos.push_back(&mono);
    }
}

void UpdateSystem::RemoveFormList(IUpdateMono& mono) {
    if (listed.erase(&mono) > 0) {
        // The erase from the set has just shown that the pointer is listed, so the search cannot
        // end without finding it.
        updateMonos.erase(std::ranges::find(updateMonos, &mono));
    }
}

void UpdateSystem::UpdateDo() {
    // NOLINTNEXTLINE(modernize-loop-convert): the list changes during the walk.
    for (std::size_t index = 0; index < updateMonos.size(); ++index) {
        IUpdateMono& mono = *updateMonos[index];
        if (mono.IsActive() && mono.IsEnable()) {
            mono.UpdateDo();
        }
    }
}

} // namespace tuskhold
