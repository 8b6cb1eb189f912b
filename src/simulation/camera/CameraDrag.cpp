/*
 * Moves the view by shifting the camera's follow target and changing its orthographic size. Each
 * update either runs the pan and zoom states or, during a glide, drops the player's hold; the
 * states in turn call back to grab, pan, zoom and change state. Callers name the ground point they
 * want at the screen's centre, and subtracting `interval`, which `Start` measures, gives the
 * target's place.
 */
#include "simulation/camera/CameraDrag.h"

#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/ResourceStation.h"
#include "tutorial/TutorialSystem.h"

namespace tuskhold {
namespace {

// Seconds of a glide to a place, to a size, and to both at once.
constexpr float TweenMoveTime = 1;
constexpr float TweenZoomTime = 1;
constexpr float TweenMoveZoomTime = 1;

/// How the camera is turned about the up axis.
constexpr Vec3 ViewTurn{0, -130, 0};

// What a drag across the whole screen moves the camera by, sideways and up, at the default size or closer.
constexpr float PanSpeedRightLef = 50;
constexpr float PanSpeedUpDown = 100;

// Where the player may put the follow target.
constexpr Vec2 Range_X{-100, 275};
constexpr Vec2 Range_Z{-50, 235};

} // namespace

void CameraDrag::Declare(Fields& fields) {
    fields.Required("MainCamera", mainCamera);
    fields.Required("GroundBox", groundBox);
}

void CameraDrag::Start() {
    // Taken before anything zooms, since `PanSpeedRate` compares with it. The listener is placed
    // only once both `interval` and the listener itself exist.
    defaultSize = Size();
    interval = MeasureInterval();
    listener = &ResourceStation::LoadObject(eBundle::Game, "TestListener", &Target());
    ListenerPos();
    CameraUnLock();
    UpdateSystem::Instance().AddToList(*this);
}

SceneObject& CameraDrag::Target() const {
    return *mainCamera->FollowTarget();
}

Vec3 CameraDrag::MeasureInterval() const {
    // The camera is brought to its target first, as the ray starts from where the camera stands. A
    // ray that misses the ground gives zero, and points are then centred as if the target stood on
    // them.
    mainCamera->Follow();
    const Ray ray = mainCamera->ScreenPointToRay(App().ScreenSize() / 2);
    const std::optional<float> distance = groundBox->Intersect(ray);
    return distance ? ray.At(*distance) - Target().Position() : Vec3(0);
}

void CameraDrag::ListenerPos() {
    // The listener rises with the size, from 0 at `MinSize` to 65 at `MaxSize`.
    listener->SetLocalPosition({interval.x, Size() - MinSize, interval.z});
}

void CameraDrag::UpdateDo() {
    if (!CanControl()) {
        // A finger that stays down through a glide has to pan on from where it is afterwards.
        LetGo();
        return;
    }
    panCameraStateContext.StateUpdate();
    zoomCameraStateContext.StateUpdate();
}

// Each call makes a new state object, so whatever a state remembers is lost with it. What must
// outlast a change, such as the hold, is kept in this class.
void CameraDrag::SetPanCameraState(ePanCameraStateNow state) {
    std::unique_ptr<IPanCameraState> panCameraState;
    if (state == ePanCameraStateNow::Panning) {
        panCameraState = std::make_unique<PanCameraStatePanning>(*this);
    } else if (state == ePanCameraStateNow::Idle && TutorialSystem::Instance().IsUnforce()) {
        panCameraState = std::make_unique<PanCameraStateIdle>(*this);
    } else {
        panCameraState = std::make_unique<PanCameraStateNone>(*this);
    }
    panCameraStateContext.SetState(std::move(panCameraState));
}

void CameraDrag::SetZoomCameraState(eZoomCameraStateNow state) {
    std::unique_ptr<IZoomCameraState> zoomCameraState;
    if (state == eZoomCameraStateNow::Zooming) {
        zoomCameraState = std::make_unique<ZoomCameraStateZooming>(*this);
    } else if (state == eZoomCameraStateNow::Idle && TutorialSystem::Instance().IsUnforce()) {
        zoomCameraState = std::make_unique<ZoomCameraStateIdle>(*this);
    } else {
        zoomCameraState = std::make_unique<ZoomCameraStateNone>(*this);
    }
    zoomCameraStateContext.SetState(std::move(zoomCameraState));
}

void CameraDrag::CameraLock() {
    SetPanCameraState(ePanCameraStateNow::None);
    SetZoomCameraState(eZoomCameraStateNow::None);
}

void CameraDrag::CameraUnLock() {
    SetPanCameraState(ePanCameraStateNow::Idle);
    SetZoomCameraState(eZoomCameraStateNow::Idle);
}

void CameraDrag::CameraMove(const Vec3& clonePos) {
    // With an interval of (-20, 0, 30), centring (100, 0, 50) puts the target at (120, 0, 20). The
    // player's range is not applied here.
    Target().SetPosition(clonePos - interval);
}

void CameraDrag::CameraFollow(const Vec3& clonePos) {
    GlideTo(clonePos, TweenMoveTime);
}

void CameraDrag::CameraAutoZoom(float size) {
    GlideToSize(size, TweenZoomTime);
}

void CameraDrag::Camera_Follow_AutoSize(const Vec3& clonePos, float size) {
    if (!Is_Follow_AutoSize()) {
        GlideTo(clonePos, TweenMoveZoomTime);
        GlideToSize(size, TweenMoveZoomTime);
        // Kept apart from `sizeTween` so that just a glide begun here blocks the next call. One
        // begun by `CameraFollow` or `CameraAutoZoom` is replaced instead.
        followAutoSizeTween = sizeTween;
    }
}

void CameraDrag::GlideTo(const Vec3& clonePos, float seconds) {
    // Two tweens at once would pull the target to different places; the new one sets out from
    // wherever the old one had brought it.
    moveTween.Kill();
    moveTween = Tweens::Move(Target(), clonePos - interval, seconds);
}

void CameraDrag::GlideToSize(float size, float seconds) {
    sizeTween.Kill();
    sizeTween = mainCamera->TweenSize(size, seconds);
}

void CameraDrag::PanCamera(Vec2 position) {
    // Old minus new, so the ground goes along with the finger: half a screen to the right moves
    // the target 25 to the view's left at the default size. The new position is stored for the
    // next call. There must be a hold, so callers grab first.
    const Vec2 drag = Camera::ScreenToViewport(std::exchange(hold->lastPostion, position) - position);
    const float rate = PanSpeedRate();
    // The ground's directions of a drag across the screen and of one up it.
    const Quat view = Euler(ViewTurn);
    const Vec3 rightLeftDirect = view * AxisRight;
    const Vec3 upDownDirect = view * AxisForward;
    const Vec3 moved = Target().Position() + rightLeftDirect * (drag.x * PanSpeedRightLef * rate) +
                       upDownDirect * (drag.y * PanSpeedUpDown * rate);
    // Each axis is limited by itself, so a drag against one edge still slides along it. A target
    // that the game put outside the range comes back into it with the first pan.
    Target().SetPosition({std::clamp(moved.x, Range_X[0], Range_X[1]), Target().Position().y,
                          std::clamp(moved.z, Range_Z[0], Range_Z[1])});
}

float CameraDrag::PanSpeedRate() const {
    // A wider view shows more ground, so a drag has to cover more. With a default of 20, a size of
    // 40 doubles the speed, and 10 leaves it at 1.
    return std::max(Size() / defaultSize, 1.0F);
}

float CameraDrag::Size() const {
    return mainCamera->OrthographicSize();
}

void CameraDrag::ZoomTo(float size) {
    // The listener's height depends on the size, so it is placed again right after.
    mainCamera->SetOrthographicSize(std::clamp(size, MinSize, MaxSize));
    ListenerPos();
}

} // namespace tuskhold
