/*
 * Turns a pointer's place on the track into a value, and the value into the anchors of the fill
 * and handle. Changes of value or range go through `SetValue`, which raises `changed` only if the
 * value differs.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace tuskhold {

void Slider::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("value", value);
    fields.Optional("whole", isWhole);
}

void Slider::Awake() {
    Widget::Awake();
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    // The inner `max` keeps the clamp valid when the minimum lies above the maximum; the value is
    // then the minimum.
    value = std::clamp(isWhole ? std::round(newValue) : newValue, min, std::max(min, max));
    // Needed even for an unchanged value, since the range may have moved.
    Show();
    if (value != before) {
        changed.Raise(value);
    }
}

void Slider::SetMin(float newMin) {
    min = newMin;
    SetValue(value);
}

void Slider::SetMax(float newMax) {
    max = newMax;
    SetValue(value);
}

void Slider::MoveTo(Vec2 pixel) {
    // The handle itself moves, so the pointer is measured against its parent.
    const Rect& track = handle == nullptr ? Area() : handle->Object().Parent()->Require<Rect>();
    if (track.Size().x > 0) {
        SetValue(glm::mix(min, max, (track.ScreenToLocal(pixel).x - track.Bounds().min.x) / track.Size().x));
    }
}

void Slider::Show() {
    const float share = max > min ? (value - min) / (max - min) : 0;
    if (fill != nullptr) {
        fill->SetAnchors({{0, 0}, {share, 1}});
    }
    if (handle != nullptr) {
        handle->SetAnchors({{share, 0.5F}, {share, 0.5F}});
    }
}

} // namespace tuskhold
