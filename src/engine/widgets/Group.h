#pragma once

#include "engine/widgets/Widget.h"

namespace tuskhold {

/// Fades its object and all below it together. At an alpha of 0 none of them takes taps.
class Group : public Widget, public Animatable {
public:
    void Declare(Fields& fields) override;
    void Shape(Branch& branch) const override;
    bool HidesBranch() const override { return IsEnabled() && alpha <= 0; }

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    Tween TweenAlpha(float to, float seconds);

    bool HasProperty(eProperty property) const override { return property == eProperty::Alpha; }
    void SetProperty(eProperty /*property*/, const Vec3& value) override { alpha = value.x; }

private:
    float alpha = 1;
};

/// Cuts its object and all below it, to the eye and to pointers, at the edges of its rectangle, which must be upright.
class Crop : public Widget {
public:
    void Shape(Branch& branch) const override;
};

} // namespace tuskhold
