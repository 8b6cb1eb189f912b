#pragma once

#include "engine/core/Math.h"

#include <algorithm>

/// The one light of the world. It stands at the upper left of the screen, and all its shadows fall on one plane.
namespace tuskhold::Sun {

/// A unit vector.
inline constexpr Vec3 Toward{0.61778F, 0.77721F, -0.11957F};

/// The way toward the sun that rises by one unit.
inline constexpr Vec3 Slant = Toward / Toward.y;

/// The light on a face that the sun does not reach. What it lacks of white is the sun's, which is therefore warm.
inline constexpr Vec3 Shade{0.56F, 0.60F, 0.72F};

/// A cast shadow multiplies the ground by this.
inline constexpr Vec3 ShadowTint{0.72F, 0.75F, 0.83F};

/// Just above every floor.
inline constexpr float ShadowHeight = 0.12F;

/// The light on a face with that unit normal: exactly white on one that looks up.
inline Vec3 LightOn(const Vec3& normal) {
    const float sunlight = std::max(glm::dot(normal, Slant), 0.0F);
    return Shade + (1.0F - Shade) * sunlight;
}

inline Vec3 ShadowOf(const Vec3& point) {
    const float height = std::max(point.y - ShadowHeight, 0.0F);
    return {point.x - Slant.x * height, ShadowHeight, point.z - Slant.z * height};
}

} // namespace tuskhold::Sun
