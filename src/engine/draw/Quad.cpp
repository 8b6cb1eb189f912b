/*
 * Lays a rectangle out from the matrix's x axis, y axis and origin alone, which suffices because
 * the area is flat at z = 0 and the matrix is affine.
 */
#include "engine/draw/Quad.h"

namespace tuskhold {

Quad Quad::Of(const Mat4& toScreen, const Box2& area, const Box2& texels, const Color& color) {
    const Vec3 across = toScreen[0];
    const Vec3 upward = toScreen[1];
    const Vec3 left = Vec3(toScreen[3]) + across * area.min.x;
    const Vec3 right = Vec3(toScreen[3]) + across * area.max.x;
    const Vec3 down = upward * area.min.y;
    const Vec3 up = upward * area.max.y;
    return {{left + down, left + up, right + up, right + down}, texels, {color, color, color, color}};
}

} // namespace tuskhold
