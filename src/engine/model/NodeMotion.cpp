#include "engine/model/NodeMotion.h"

namespace tuskhold {

Vec4 Channel::Sample(float time) const {
    if (time >= times.back()) {
        return values.back();
    }
    if (time <= times.front()) {
        return values.front();
    }
    // Keys are spread about evenly, so a guess and a step or two beat a search.
    const float progress = (time - times.front()) / (times.back() - times.front());
    auto key = static_cast<std::size_t>(progress * static_cast<float>(times.size() - 1));
    while (times[key] > time) {
        --key;
    }
    while (times[key + 1] <= time) {
        ++key;
    }
    const float share = isStepped ? 0 : (time - times[key]) / (times[key + 1] - times[key]);
    return values[key] + (values[key + 1] - values[key]) * share;
}

Quat NodeMotion::RotationAt(float time) const {
    // Keys lie close together, so the chord between two of them is as good as the arc.
    const Vec4 unit = glm::normalize(rotation.Sample(time));
    return {unit.w, unit.x, unit.y, unit.z};
}

Mat4 NodeMotion::MatrixAt(float time, const Mat4& parent) const {
    const auto inParent = [&parent](const Vec3& way) {
        return parent[0] * way.x + parent[1] * way.y + parent[2] * way.z;
    };
    const glm::mat3 axes = glm::mat3_cast(RotationAt(time));
    const Vec3 size = scale.Sample(time);
    return {inParent(axes[0] * size.x), inParent(axes[1] * size.y), inParent(axes[2] * size.z),
            inParent(position.Sample(time)) + parent[3]};
}

} // namespace tuskhold
