#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tuskhold {

// Space is left-handed with y up. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// The rotation that turns about z, then x, then y.
Quat Euler(const Vec3& degrees);

/// The rotation that points +z along `direction`, which must not be zero, and keeps +y as upright as it can.
Quat LookRotation(const Vec3& direction);

/// Scales, then rotates, then translates.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// One step of at most `maxStep` toward `target`. A step that arrives gives `target` itself, bit for bit.
Vec3 MoveTowards(const Vec3& from, const Vec3& target, float maxStep);

/// Whether two positions count as the same place.
inline bool IsSamePlace(const Vec3& a, const Vec3& b) {
    constexpr float SquaredTolerance = 1e-10F;
    return glm::dot(a - b, a - b) < SquaredTolerance;
}

struct Ray {
    Vec3 origin{0};
    Vec3 direction = AxisForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace tuskhold
