#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace tuskhold {

/// An upright rectangle, given by its two extreme corners.
struct Box2 {
    Vec2 min{0};
    Vec2 max{0};

    /// Overlaps nothing until it has taken in a point.
    static Box2 Empty() {
        return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }

    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }

    Box2 Grown(float margin) const { return {min - margin, max + margin}; }

    /// By left, top, right and bottom, with y up.
    Box2 Inset(const Vec4& edges) const { return {min + Vec2(edges.x, edges.w), max - Vec2(edges.z, edges.y)}; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Box2& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    void TakeIn(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool operator==(const Box2&) const = default;
};

} // namespace tuskhold
