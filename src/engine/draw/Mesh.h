#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tuskhold {

/// Three places in a list of vertices.
using Face = std::array<std::uint32_t, 3>;

enum class eFinish { Lit, Unlit, Blended };

/// One flat triangle of one colour.
struct Facet {
    std::array<Vec3, 3> corners{}; ///< Clockwise when seen from the front.
    glm::u8vec4 color{0};
    eFinish finish = eFinish::Lit;
};

/// Flat faces of one finish. A face takes its normal and colour from its last vertex alone, which leaves it free to
/// borrow the other two from its neighbours: that makes a third as many vertices as giving each face its own.
struct Surface {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
        glm::u8vec4 color{0};
    };

    std::vector<Vertex> vertices;
    std::vector<Face> faces;
};

/// The most that a matrix lengthens any of its axes.
inline float LargestScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

/// A rigid shape, ready to be drawn.
struct Mesh {
    explicit Mesh(std::span<const Facet> facets);

    Surface lit; ///< The only part that casts a shadow.
    Surface unlit;
    Surface blended;

    /// The few points of `lit` that stick out farthest, which stand in for it when its shadow is small on the screen.
    std::vector<Vec3> extremes;

    // A sphere around it all.
    Vec3 center{0};
    float radius = 0;
};

} // namespace tuskhold
