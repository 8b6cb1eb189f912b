#pragma once

#include "engine/core/Math.h"

namespace tuskhold {

enum class eAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a box that an alignment names, for `Box2::At`.
inline Vec2 ShareOf(eAlign align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) / 2.0F;
}

} // namespace tuskhold
