#include "engine/model/NodeMotion.h"

#include <algorithm>

namespace tuskhold {

Vec4 Channel::Sample(float time) const {
    if (time >= times.back()) {
        return values.back();
    }
    if (time <= times.front()) {
        return values.front();
    }
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    const float share = isStepped ? 0 : (time - times[next - 1]) / (times[next] - times[next - 1]);
    return values[next - 1] + (values[next] - values[next - 1]) * share;
}

Quat NodeMotion::RotationAt(float time) const {
    // Keys lie close together, so the chord between two of them is as good as the arc.
    const Vec4 unit = glm::normalize(rotation.Sample(time));
    return {unit.w, unit.x, unit.y, unit.z};
}

Mat4 NodeMotion::MatrixAt(float time) const {
    return Compose(position.Sample(time), RotationAt(time), scale.Sample(time));
}

} // namespace tuskhold
