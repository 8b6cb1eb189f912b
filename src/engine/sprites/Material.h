#pragma once

#include "engine/draw/Quad.h"

#include <string_view>

namespace tuskhold {

/// A way of drawing a sprite, other than whole.
struct Shader {
    /// Null when there is none of that name. The only one is "Custom/RadialFill".
    static const Shader* Find(std::string_view name);

    std::string_view name;
};

/// A shader with values for its parameters; a plain value, cheap to make and to set every frame.
///
/// "Custom/RadialFill" draws the slice between "_Arc1" and "_Arc2" degrees, counter-clockwise from "_Angle", which is 0
/// at the right and 270 at the top. So as "_Arc2" falls from 360, the slice's edge goes round like a clock's hand.
class Material {
public:
    /// With no shader the sprite is drawn whole.
    explicit Material(const Shader* drawnWith = nullptr) : shader(drawnWith) {}

    // A name that is no parameter is an `Error`.
    void SetFloat(std::string_view parameter, float value) { this->*Parameter(parameter) = value; }
    float GetFloat(std::string_view parameter) const { return this->*Parameter(parameter); }

    /// The part of the sprite to draw.
    Arc Slice() const;

private:
    static float Material::* Parameter(std::string_view name);

    const Shader* shader;
    float angle = 0;
    float arcStart = 0;
    float arcEnd = 360;
};

} // namespace tuskhold
