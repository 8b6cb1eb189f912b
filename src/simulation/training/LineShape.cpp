#include "simulation/training/LineShape.h"

#include <algorithm>

namespace tuskhold {

Vec3 LineShape::Slot(const Vec3& origin, int index) const {
    const int along = std::min(index, turnI);
    const int past = index - along;
    const int pastInX = Slants() ? std::max(past - 1, 0) : past;
    const Vec2 steps = firstLeg * static_cast<float>(along) + secondLeg * Vec2(pastInX, past);
    return {origin.x + LineSpace * steps.x, 0, origin.z + LineSpace * steps.y};
}

bool LineShape::IsOffBentLeg(const Vec3& position, const Vec3& corner, const Vec3& slot) const {
    if (Slants()) {
        return position.x < slot.x;
    }
    // Exact on purpose: a step that arrives lands on its target, and a walk along one axis never touches the other.
    return firstLeg.x != 0 ? position.x != corner.x : position.z != corner.z;
}

} // namespace tuskhold
