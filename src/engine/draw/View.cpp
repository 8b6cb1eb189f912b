/*
 * Reduces a world-to-clip matrix to the axes, scale and window that culling tests against.
 */
#include "engine/draw/View.h"

#include "engine/draw/Sun.h"

namespace tuskhold {
namespace {

Mat4 ClipToScreen(Vec2 screen) {
    return Compose(Vec3(screen / 2.0F, 0), NoRotation, Vec3(screen / 2.0F, 1));
}

Vec3 RowOf(const Mat4& matrix, int row) {
    return {matrix[0][row], matrix[1][row], matrix[2][row]};
}

} // namespace

View::View(glm::ivec2 screen) : View(screen, glm::inverse(ClipToScreen(screen)), Color::Black()) {}

// Members are initialised in the order of their declaration, so both matrices must stay declared
// above the axes and the scale.
View::View(glm::ivec2 screen, const Mat4& worldToClip, const Color& backdrop)
    : screenSize(screen), background(backdrop), toClip(worldToClip), toScreen(ClipToScreen(screen) * worldToClip),
      right(glm::normalize(RowOf(toClip, 0))), up(glm::normalize(RowOf(toClip, 1))), forward(glm::cross(right, up)),
      pixelsPerUnit(glm::length(RowOf(toScreen, 1))) {
    // Pixels become units on the camera's plane: with the world's origin at pixel 400 of 800 and
    // 100 pixels per unit, the window runs from -4 to 4.
    const Vec2 worldOrigin = toScreen[3];
    window = {-worldOrigin / pixelsPerUnit, (Vec2(screen) - worldOrigin) / pixelsPerUnit};
}

bool View::SeesShadowOf(const Vec3& center, float radius) const {
    return center.y + radius > Sun::ShadowHeight && Sees(Sun::ShadowOf(center), radius / Sun::Toward.y);
}

} // namespace tuskhold
