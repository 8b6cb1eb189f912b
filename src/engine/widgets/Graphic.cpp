/*
 * Loads a widget's colour and animates its alpha, by a tween or, where no `Group` sits on the same
 * object, as the animated `Alpha` property.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Group.h"

namespace tuskhold {

void Graphic::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Optional("color", color);
}

Tween Graphic::TweenAlpha(float to, float seconds) {
    return Tweens::Number(Object(), color.a, to, seconds, [this](float alpha) { color.a = alpha; });
}

bool Graphic::HasProperty(eProperty property) const {
    return property == eProperty::Alpha && Object().Get<Group>() == nullptr;
}

} // namespace tuskhold
