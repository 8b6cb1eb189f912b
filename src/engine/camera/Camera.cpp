/*
 * Converts between world space, screen pixels and clip space for an orthographic view.
 * `HalfExtents` underlies the projection, the rays and the screen positions, which keeps them in
 * agreement. Live cameras register in a list held by the application, and the last one is the main
 * camera. `Follow` moves the camera's object, so it has to run before anything that reads the view
 * for that frame.
 */
#include "engine/camera/Camera.h"

#include "engine/Application.h"
#include "engine/scene/Fields.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tuskhold {
namespace {

struct LiveCameras {
    std::vector<Camera*> all;
};

} // namespace

Camera* Camera::Main() {
    const auto& all = App().Get<LiveCameras>().all;
    return all.empty() ? nullptr : all.back();
}

void Camera::Declare(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("near", nearDistance);
    fields.Optional("far", farDistance);
    fields.Optional("background", background);
    fields.Optional("follow", target);
    fields.Optional("offset", offset);
}

void Camera::OnEnable() {
    App().Get<LiveCameras>().all.push_back(this);
    // Puts the camera at its target at once, so nothing sees it at its old place.
    Follow();
}

void Camera::OnDisable() {
    std::erase(App().Get<LiveCameras>().all, this);
}

Tween Camera::TweenSize(float to, float seconds) {
    return Tweens::Number(Object(), size, to, seconds, [this](float value) { size = value; });
}

Vec2 Camera::HalfExtents() const {
    const Vec2 screen = App().ScreenSize();
    // The height is fixed and the width follows the screen: size 10 at 1920 by 1080 gives about
    // 17.78 by 10.
    return {size * screen.x / screen.y, size};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtents();
    // The rightmost matrix applies first: world to camera, then camera to clip space. Scale on the
    // object would distort the view's size.
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearDistance, farDistance) *
           glm::inverse(Object().WorldMatrix());
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    // At size 10 on 1920 by 1080, pixel x 1440 is 0.75 of the width, then 0.5 from the centre, so
    // about 8.89 units. Rays are parallel; only their origin depends on the pixel.
    const Vec2 inView = (ScreenToViewport(pixel) * 2.0F - 1.0F) * HalfExtents();
    return {Object().TransformPoint(Vec3(inView, nearDistance)), Object().Rotation() * AxisForward};
}

Vec2 Camera::WorldToScreen(const Vec3& world) const {
    // Reverses the steps of `ScreenPointToRay`. Depth is dropped, so a point behind the camera
    // gets a pixel too.
    const Vec2 inView = Object().InverseTransformPoint(world);
    return (inView / HalfExtents() + 1.0F) / 2.0F * Vec2(App().ScreenSize());
}

Vec2 Camera::ScreenToViewport(Vec2 pixel) {
    return pixel / Vec2(App().ScreenSize());
}

void Camera::Follow() {
    // Standing still must not make the canvases that hang on the camera stale.
    if (target != nullptr && Object().Position() != target->Position() + offset) {
        Object().SetPosition(target->Position() + offset);
    }
}

} // namespace tuskhold
