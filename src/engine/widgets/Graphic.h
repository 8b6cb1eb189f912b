#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Widget.h"

namespace tuskhold {

/// A widget that is drawn, in a colour.
class Graphic : public Widget, public Animatable {
public:
    void Declare(Fields& fields) override;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& tint) { color = tint; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Tween TweenAlpha(float to, float seconds);

    /// A `Group` beside it takes the animated alpha instead.
    bool HasProperty(eProperty property) const override;
    void SetProperty(eProperty /*property*/, const Vec3& value) override { color.a = value.x; }

private:
    Color color;
};

} // namespace tuskhold
