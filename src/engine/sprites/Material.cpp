/*
 * Turns a material's angles into the arc of the sprite to draw, and parameter names into the
 * members that hold them.
 */
#include "engine/sprites/Material.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace tuskhold {
namespace {

constexpr Shader RadialFill{"Custom/RadialFill"};

} // namespace

const Shader* Shader::Find(std::string_view name) {
    return name == RadialFill.name ? &RadialFill : nullptr;
}

Arc Material::Slice() const {
    // Compared by address, which works because Find hands out this one constant.
    if (shader != &RadialFill) {
        return {};
    }
    constexpr float TopAngle = 270;
    // With "_Angle" 270 and "_Arc2" 90, start is 0 and sweep -90. Ends in the wrong order give an
    // empty slice.
    return Arc{.start = angle - TopAngle - arcStart, .sweep = -std::max(0.0F, arcEnd - arcStart)};
}

float Material::* Material::Parameter(std::string_view name) {
    if (name == "_Arc2") {
        return &Material::arcEnd;
    }
    if (name == "_Arc1") {
        return &Material::arcStart;
    }
    if (name == "_Angle") {
        return &Material::angle;
    }
    throw Error("a material has no parameter \"{}\"", name);
}

} // namespace tuskhold
