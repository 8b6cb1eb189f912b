#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Box2.h"

#include <array>

namespace tuskhold {

/// A textured four-cornered patch of the screen.
struct Quad {
    /// Lays `area` out through `toScreen`, which leads to pixels: `View::WorldToScreen()` times an object's world
    /// matrix, or any other affine matrix.
    static Quad Of(const Mat4& toScreen, const Box2& area, const Box2& texels, const Color& color);

    /// Lower left, upper left, upper right, lower right; in pixels from the screen's lower left corner. z is the depth
    /// in clip space, and counts only on the `World` layer.
    std::array<Vec3, 4> corners{};

    /// In texels from the texture's top left corner, so `min` belongs to the upper left corner of the quad.
    Box2 texels;

    /// The tint at each corner.
    std::array<Color, 4> colors{};
};

/// A slice of a quad around its middle, in degrees clockwise from its top.
struct Arc {
    float start = 0;
    float sweep = 360; ///< Negative runs counter-clockwise.
};

/// How a distance field becomes a glyph. Both are in texels.
struct GlyphEdge {
    float spread = 8; ///< From the glyph's edge to where the field reaches 0.
    float grow = 0;   ///< Moves the edge outward; keep it below `spread`.
};

} // namespace tuskhold
