#pragma once

#include "engine/core/StateContext.h"
#include "engine/tween/Tween.h"
#include "foundation/core/UpdateSystem.h"
#include "simulation/camera/CameraStates.h"

#include <optional>

namespace tuskhold {

class BoxCollider;
class Camera;

/// Moves the camera for the player and for the game. It only ever changes the camera's size and the place of its follow
/// target, and it carries the audio listener along.
class CameraDrag : public UpdateMono<> {
public:
    static constexpr float MinSize = 10;
    static constexpr float MaxSize = 75;

    void Declare(Fields& fields) override;
    void Start() override;
    void UpdateDo() override;

    /// Until the opening is over, `Idle` turns into `None`.
    void SetPanCameraState(ePanCameraStateNow state);
    void SetZoomCameraState(eZoomCameraStateNow state);
    void CameraLock();
    void CameraUnLock();

    /// From the follow target to the point on the ground at the centre of the screen.
    const Vec3& Interval() const { return interval; }

    /// Centres the screen on a point at once.
    void CameraMove(const Vec3& clonePos);

    // Each of these glides for a second, during which the player has no control.
    void CameraFollow(const Vec3& clonePos);
    void CameraAutoZoom(float size);

    /// Both at once. Ignored while the call before it is still gliding.
    void Camera_Follow_AutoSize(const Vec3& clonePos, float size);

    // For the states. A pointer has to grab the camp before it can pan it.
    void Grab(int pointer, Vec2 position) { hold = Hold{pointer, position}; }
    void LetGo() { hold.reset(); }
    bool IsHeldBy(int pointer) const { return hold && hold->panFingerID == pointer; }
    void PanCamera(Vec2 position);
    float Size() const;
    void ZoomTo(float size);

private:
    struct Hold {
        int panFingerID; ///< Or the mouse's.
        Vec2 lastPostion;
    };

    bool CanControl() const { return !moveTween.IsActive() && !sizeTween.IsActive(); }
    bool Is_Follow_AutoSize() const { return followAutoSizeTween.IsActive(); }
    void GlideTo(const Vec3& clonePos, float seconds);
    void GlideToSize(float size, float seconds);
    SceneObject& Target() const;
    Vec3 MeasureInterval() const;
    float PanSpeedRate() const;
    void ListenerPos();

    Camera* mainCamera = nullptr;
    BoxCollider* groundBox = nullptr;
    SceneObject* listener = nullptr;
    float defaultSize = 1;
    Vec3 interval{0};
    std::optional<Hold> hold;
    Tween moveTween;
    Tween sizeTween;
    Tween followAutoSizeTween;
    StateContext<IPanCameraState> panCameraStateContext;
    StateContext<IZoomCameraState> zoomCameraStateContext;
};

} // namespace tuskhold
