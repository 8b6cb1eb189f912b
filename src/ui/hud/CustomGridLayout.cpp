/*
 * Lets visible buttons slide after invisible placeholders that the layout moves at once. A request
 * waits for half a second, then each element compares its placeholder with its button and picks
 * one slide: in, along or out.
 */
#include "ui/hud/CustomGridLayout.h"

#include "engine/scene/Fields.h"
#include "engine/tasks/Task.h"
#include "engine/widgets/Rect.h"

namespace tuskhold {
namespace {

constexpr float SlideDelay = 0.5F;
constexpr float SlideSeconds = 0.5F;

} // namespace

void GridElement::Declare(Fields& fields) {
    fields.Required("RectBase", rectBase);
    fields.Required("RectObject", rectObject);
}

void GridElement::UpdatePos(bool hideLeft) {
    if (tweener.IsActive()) {
        // The decision is put off, not just the movement: the placeholder's state and place are
        // read again when the running slide ends.
        tweener.OnComplete([this, hideLeft] { UpdatePos(hideLeft); });
        return;
    }
    SceneObject& button = rectObject->Object();
    // One button width to the side: for a width of 120 this is 120 to the left with `hideLeft`,
    // otherwise 120 to the right.
    const Vec3 aside = AxisRight * rectObject->Size().x * (hideLeft ? -1.0F : 1.0F);
    if (rectBase->IsActiveSelf()) {
        if (!button.IsActiveSelf()) {
            button.SetActive(true);
            button.SetLocalPosition(rectBase->LocalPosition() + aside);
        }
        tweener = Tweens::MoveLocal(button, rectBase->LocalPosition(), SlideSeconds);
    } else if (button.IsActiveSelf()) {
        tweener = Tweens::MoveLocal(button, button.LocalPosition() + aside, SlideSeconds);
        // The button must stay active until the slide is over, or it would vanish without being
        // seen to leave.
        tweener.OnComplete([&button] { button.SetActive(false); });
    }
}

void CustomGridLayout::Declare(Fields& fields) {
    fields.Required("gridElements", gridElements);
    fields.Optional("HideLeft", hideLeft);
}

void CustomGridLayout::UpdatePos() {
    After(Seconds(SlideDelay), [this] {
        for (GridElement& element : gridElements) {
            element.UpdatePos(hideLeft);
        }
    });
}

} // namespace tuskhold
