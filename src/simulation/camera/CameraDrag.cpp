#include "simulation/camera/CameraDrag.h"

#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/ResourceStation.h"
#include "tutorial/TutorialSystem.h"

namespace tuskhold {
namespace {

constexpr float TweenTime = 1;

/// How the camera is turned about the up axis.
constexpr Vec3 ViewTurn{0, -130, 0};

/// What a drag across the whole screen moves the camera by, sideways and up, at the default size or closer.
constexpr Vec2 PanSpeed{50, 100};

// Where the player may put the follow target.
constexpr Vec2 RangeX{-100, 275};
constexpr Vec2 RangeZ{-50, 235};

} // namespace

void CameraDrag::Declare(Fields& fields) {
    fields.Required("MainCamera", mainCamera);
    fields.Required("GroundBox", groundBox);
}

void CameraDrag::Start() {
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
    mainCamera->Follow();
    const Ray ray = mainCamera->ScreenPointToRay(App().ScreenSize() / 2);
    const std::optional<float> distance = groundBox->Intersect(ray);
    return distance ? ray.At(*distance) - Target().Position() : Vec3(0);
}

void CameraDrag::ListenerPos() {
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

void CameraDrag::SetPanCameraState(ePanCameraStateNow state) {
    if (state == ePanCameraStateNow::Panning) {
        panCameraStateContext.SetState(std::make_unique<PanCameraStatePanning>(*this));
    } else if (state == ePanCameraStateNow::Idle && TutorialSystem::Instance().IsUnforce()) {
        panCameraStateContext.SetState(std::make_unique<PanCameraStateIdle>(*this));
    } else {
        panCameraStateContext.SetState(std::make_unique<PanCameraStateNone>(*this));
    }
}

void CameraDrag::SetZoomCameraState(eZoomCameraStateNow state) {
    if (state == eZoomCameraStateNow::Zooming) {
        zoomCameraStateContext.SetState(std::make_unique<ZoomCameraStateZooming>(*this));
    } else if (state == eZoomCameraStateNow::Idle && TutorialSystem::Instance().IsUnforce()) {
        zoomCameraStateContext.SetState(std::make_unique<ZoomCameraStateIdle>(*this));
    } else {
        zoomCameraStateContext.SetState(std::make_unique<ZoomCameraStateNone>(*this));
    }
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
    Target().SetPosition(clonePos - interval);
}

void CameraDrag::CameraFollow(const Vec3& clonePos) {
    moveTween.Kill();
    moveTween = Tweens::Move(Target(), clonePos - interval, TweenTime);
}

void CameraDrag::CameraAutoZoom(float size) {
    sizeTween.Kill();
    sizeTween = mainCamera->TweenSize(size, TweenTime);
}

void CameraDrag::Camera_Follow_AutoSize(const Vec3& clonePos, float size) {
    if (!followAutoSizeTween.IsActive()) {
        CameraFollow(clonePos);
        CameraAutoZoom(size);
        followAutoSizeTween = sizeTween;
    }
}

void CameraDrag::PanCamera(Vec2 position) {
    const Vec2 drag = Camera::ScreenToViewport(std::exchange(hold->lastPostion, position) - position);
    const Vec2 move = drag * PanSpeed * PanSpeedRate();
    const Vec3 moved = Target().Position() + Euler(ViewTurn) * Vec3(move.x, 0, move.y);
    Target().SetPosition(
        {std::clamp(moved.x, RangeX[0], RangeX[1]), Target().Position().y, std::clamp(moved.z, RangeZ[0], RangeZ[1])});
}

float CameraDrag::PanSpeedRate() const {
    return std::max(Size() / defaultSize, 1.0F);
}

float CameraDrag::Size() const {
    return mainCamera->OrthographicSize();
}

void CameraDrag::ZoomTo(float size) {
    mainCamera->SetOrthographicSize(std::clamp(size, MinSize, MaxSize));
    ListenerPos();
}

} // namespace tuskhold
