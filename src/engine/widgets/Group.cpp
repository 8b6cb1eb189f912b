/*
 * Narrows what a branch is drawn with: a group scales its tint's alpha, a crop cuts its clip box.
 */
#include "engine/widgets/Group.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Branch.h"

#include <algorithm>

namespace tuskhold {

void Group::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Optional("alpha", alpha);
}

void Group::Shape(Branch& branch) const {
    // Alphas multiply, so 0.5 on a tint already at 0.5 leaves 0.25.
    branch.tint.a *= std::min(alpha, 1.0F);
}

Tween Group::TweenAlpha(float to, float seconds) {
    return Tweens::Number(Object(), alpha, to, seconds, [this](float value) { alpha = value; });
}

void Crop::Shape(Branch& branch) const {
    const Box2 bounds = Area().Bounds();
    Box2 pixels = Box2::Empty();
    pixels.TakeIn(branch.toScreen * Vec4(bounds.min, 0, 1));
    pixels.TakeIn(branch.toScreen * Vec4(bounds.max, 0, 1));
    // With no clip yet, the crop's own box becomes it.
    branch.clip = branch.clip ? branch.clip->Intersection(pixels) : pixels;
}

} // namespace tuskhold
