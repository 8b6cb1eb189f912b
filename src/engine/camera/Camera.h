#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuskhold {

/// An orthographic camera that looks along its object's +z. Its object must not be scaled.
class Camera : public Component {
public:
    /// The camera that became live last; null when none is.
    static Camera* Main();

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Half the view's height, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float halfHeight) { size = halfHeight; }
    Tween TweenSize(float to, float seconds);

    /// Half the view's width and height, in world units.
    Vec2 HalfExtents() const;
    const Color& Background() const { return background; }

    /// From the world to GL's clip space.
    Mat4 ViewProjection() const;

    Ray ScreenPointToRay(Vec2 pixel) const;
    Vec2 WorldToScreen(const Vec3& world) const;
    static Vec2 ScreenToViewport(Vec2 pixel);

    /// The object that the camera keeps at a fixed offset from; may be null.
    SceneObject* FollowTarget() const { return target; }

    /// Catches up with the follow target. The frame does this before it lays out the canvases.
    void Follow();

private:
    float size = 10;
    float nearDistance = 0;
    float farDistance = 1000;
    Color background = Color::Black();
    SceneObject* target = nullptr;
    Vec3 offset{0};
};

} // namespace tuskhold
