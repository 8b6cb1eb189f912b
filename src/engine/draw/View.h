#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Box2.h"

namespace tuskhold {

/// What one frame looks at: an orthographic camera and the screen, reduced to what drawing and culling need.
class View {
public:
    /// With no camera, the world's x and y are pixels.
    explicit View(glm::ivec2 screen = {1, 1});
    View(glm::ivec2 screen, const Mat4& worldToClip, const Color& backdrop);

    glm::ivec2 ScreenSize() const { return screenSize; }
    const Color& Background() const { return background; }
    const Mat4& WorldToClip() const { return toClip; }

    /// To pixels from the lower left corner, with the depth in clip space as z.
    const Mat4& WorldToScreen() const { return toScreen; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    // The camera's axes in the world.
    const Vec3& Right() const { return right; }
    const Vec3& Up() const { return up; }
    const Vec3& Forward() const { return forward; }

    /// A point's place along `Right` and `Up`. It stays the same while the camera pans and zooms.
    Vec2 OnPlane(const Vec3& world) const { return {glm::dot(world, right), glm::dot(world, up)}; }

    /// The part of that plane which the screen shows.
    const Box2& Window() const { return window; }

    /// Whether a sphere may show.
    bool Sees(const Vec3& center, float radius) const {
        const Vec2 place = OnPlane(center);
        return window.Overlaps({place - radius, place + radius});
    }

    /// Whether the shadow of a sphere may show.
    bool SeesShadowOf(const Vec3& center, float radius) const;

private:
    glm::ivec2 screenSize;
    Color background;
    Mat4 toClip;
    Mat4 toScreen;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    float pixelsPerUnit;
    Box2 window;
};

} // namespace tuskhold
