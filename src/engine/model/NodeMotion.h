#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tuskhold {

/// Keys for a vector or a rotation. There is always at least one, and the first and last hold beyond their times.
struct Channel {
    Vec4 Sample(float time) const;

    std::vector<float> times{0};
    std::vector<Vec4> values; ///< A rotation as x, y, z, w, on the same side of the sphere as the one before.
    bool isStepped = false;
};

/// Where one node is within its parent, over the time of a clip.
struct NodeMotion {
    Quat RotationAt(float time) const;
    Mat4 MatrixAt(float time, const Mat4& parent = Mat4(1)) const;

    Channel position{.values = {Vec4(0)}};
    Channel rotation{.values = {Vec4(0, 0, 0, 1)}};
    Channel scale{.values = {Vec4(1)}};
};

} // namespace tuskhold
