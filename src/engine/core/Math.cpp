/*
 * Builds rotations and transforms, and steps positions toward a target.
 */
#include "engine/core/Math.h"

namespace tuskhold {

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // Quaternion products act from right to left, so z turns first.
    return glm::angleAxis(radians.y, AxisUp) * glm::angleAxis(radians.x, AxisRight) *
           glm::angleAxis(radians.z, AxisForward);
}

Quat LookRotation(const Vec3& direction) {
    const Quat yaw = glm::angleAxis(std::atan2(direction.x, direction.z), AxisUp);
    if (direction.y == 0) {
        return yaw;
    }
    // A positive turn about x tips +z downward, hence the negated y.
    return yaw * glm::angleAxis(std::atan2(-direction.y, std::hypot(direction.x, direction.z)), AxisRight);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 MoveTowards(const Vec3& from, const Vec3& target, float maxStep) {
    const Vec3 way = target - from;
    const float distance = glm::length(way);
    // With a step of zero or more, coinciding points return here before the division by their
    // distance.
    return distance <= maxStep ? target : from + way / distance * maxStep;
}

} // namespace tuskhold
