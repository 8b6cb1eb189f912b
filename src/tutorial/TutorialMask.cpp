/*
 * Copies the target button's size and screen centre to its own rectangle on every update.
 */
#include "tutorial/TutorialMask.h"

#include "engine/widgets/Rect.h"

namespace tuskhold {

void TutorialMask::Follow(const Rect* button) {
    target = button;
    // Applied at once, so the mask does not wait for the next update.
    Update();
}

void TutorialMask::Update() {
    if (target == nullptr) {
        return;
    }
    auto& area = Object().Require<Rect>();
    area.SetSize(target->Size());
    area.SetAnchoredPosition(Object().Parent()->Require<Rect>().ScreenToLocal(target->ScreenCenter()));
}

} // namespace tuskhold
