/*
 * Walks the live scene and the game's value system and hands back what it finds, changing nothing.
 * Orcs are picked from the direct children of the game system's object, while tappable objects
 * come from a depth-first walk that starts at each scene root. The returned pointers are borrowed
 * from the scene.
 */
#include "soak/Sights.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Widget.h"
#include "foundation/GameSystem.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/orc/Orc.h"

#include <algorithm>

namespace tuskhold::soak {
namespace {

void Collect(const SceneObject& object, Tappables& found) {
    const Rect* rect = object.Get<Rect>();
    const bool isHidden = rect != nullptr && std::ranges::any_of(rect->Widgets(), &Widget::HidesBranch);
    // Returning here drops the whole branch, so a tap handler below an inactive object, a hidden
    // rect or an orc is not listed either.
    if (!object.IsActiveSelf() || isHidden || object.Get<Orc>() != nullptr) {
        return;
    }
    // A tappable object with a rect counts as a widget; one without stands in the camp.
    if (object.Get<TapHandler>() != nullptr) {
        (rect != nullptr ? found.widgets : found.inCamp).push_back(&object);
    }
    for (const SceneObject* child : object.Children()) {
        Collect(*child, found);
    }
}

} // namespace

std::vector<const Orc*> OrcsAbout() {
    std::vector<const Orc*> orcs;
    for (const SceneObject* child : GameSystem::Instance().Object().Children()) {
        if (const Orc* orc = child->Get<Orc>()) {
            orcs.push_back(orc);
        }
    }
    return orcs;
}

std::string BalancesText() {
    const ValueSystem& values = ValueSystem::Instance();
    return fmt::format("money {} shown as {}, gems {} shown as {}", values.Money().ToString(),
                       values.ShowMoney().ToString(), values.Gem(), values.ShowGem());
}

Tappables Tappables::Find() {
    Tappables found;
    for (const SceneObject* root : TheScene().Roots()) {
        Collect(*root, found);
    }
    return found;
}

} // namespace tuskhold::soak
