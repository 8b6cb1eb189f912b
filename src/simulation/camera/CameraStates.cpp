/*
 * Turns the shared input into grabs, pans and zooms on `CameraDrag`. `CheckTouch` sends a state to
 * its touch or its mouse handler, and the handlers decide when to move on to another state. One
 * finger or the held mouse pans, two fingers or the wheel zoom. The hold lives in `CameraDrag`,
 * which lets idle and panning share it.
 */
#include "simulation/camera/CameraStates.h"

#include "engine/input/Input.h"
#include "simulation/camera/CameraDrag.h"

namespace tuskhold {
namespace {

constexpr float ZoomSpeedMouse = 10;

/// The finger on the screen, when there is exactly one.
const Touch* LoneTouch() {
    const std::vector<Touch>& touches = TheInput().Touches();
    return touches.size() == 1 ? &touches.front() : nullptr;
}

bool IsPinching() {
    return TheInput().Touches().size() == 2;
}

} // namespace

void ICameraState::CheckTouch() {
    if (TheInput().IsTouchInUse()) {
        HandleTouch();
    } else {
        HandleMouse();
    }
}

void PanCameraStateNone::StateEnd() {
    // A hold from before the lock has an outdated position, and panning on from it would make the
    // camera jump.
    cameraDrag.LetGo();
}

void PanCameraStateIdle::HandleTouch() {
    const Touch* touch = LoneTouch();
    if (touch == nullptr) {
        cameraDrag.LetGo();
    } else if (touch->phase == Touch::ePhase::Began || !cameraDrag.IsHeldBy(touch->id)) {
        cameraDrag.Grab(touch->id, touch->position);
    } else if (touch->phase == Touch::ePhase::Moved) {
        cameraDrag.SetPanCameraState(ePanCameraStateNow::Panning);
        // At once, or a finger that reports less often than every frame would never pan.
        cameraDrag.PanCamera(touch->position);
    }
}

void PanCameraStateIdle::HandleMouse() {
    const Input& input = TheInput();
    if (input.MouseWentDown()) {
        cameraDrag.Grab(InputEvent::Mouse, input.MousePosition());
    }
    // Not only on the press: the camera is unlocked anew in mid-drag whenever someone starts to observe the popups.
    if (input.IsMouseHeld() && cameraDrag.IsHeldBy(InputEvent::Mouse)) {
        cameraDrag.SetPanCameraState(ePanCameraStateNow::Panning);
    }
}

void PanCameraStatePanning::HandleTouch() {
    const Touch* touch = LoneTouch();
    if (touch != nullptr && cameraDrag.IsHeldBy(touch->id) && touch->phase == Touch::ePhase::Moved) {
        cameraDrag.PanCamera(touch->position);
        return;
    }
    // A finger that merely rests keeps its hold, so idle can pan on from the same position. A
    // lifted finger or a second one ends it.
    if (touch == nullptr || touch->phase != Touch::ePhase::Resting) {
        cameraDrag.LetGo();
    }
    cameraDrag.SetPanCameraState(ePanCameraStateNow::Idle);
}

void PanCameraStatePanning::HandleMouse() {
    const Input& input = TheInput();
    if (!input.IsMouseHeld()) {
        cameraDrag.LetGo();
        cameraDrag.SetPanCameraState(ePanCameraStateNow::Idle);
    } else if (input.MouseWentDown() || !cameraDrag.IsHeldBy(InputEvent::Mouse)) {
        cameraDrag.Grab(InputEvent::Mouse, input.MousePosition());
    } else {
        cameraDrag.PanCamera(input.MousePosition());
    }
}

void ZoomCameraStateIdle::HandleTouch() {
    if (IsPinching()) {
        cameraDrag.SetZoomCameraState(eZoomCameraStateNow::Zooming);
    }
}

void ZoomCameraStateIdle::HandleMouse() {
    if (TheInput().WheelAxis() != 0) {
        cameraDrag.SetZoomCameraState(eZoomCameraStateNow::Zooming);
    }
}

void ZoomCameraStateZooming::StateStart() {
    // A notch of the wheel is reported for one frame only, and it is this one.
    CheckTouch();
}

void ZoomCameraStateZooming::HandleTouch() {
    if (!IsPinching()) {
        cameraDrag.SetZoomCameraState(eZoomCameraStateNow::Idle);
        return;
    }
    const std::vector<Touch>& fingers = TheInput().Touches();
    const float distance = glm::distance(fingers[0].position, fingers[1].position);
    // Zero stands for a pinch not yet measured. The first frame only records its start, and
    // fingers that start on the same spot are measured again in the next one.
    const bool wasZoomingLastFrame = startDistance != 0;
    if (!wasZoomingLastFrame) {
        startDistance = distance;
        startOrthographicSize = cameraDrag.Size();
    } else if (distance != 0) {
        cameraDrag.ZoomTo(startOrthographicSize / (distance / startDistance));
    }
}

void ZoomCameraStateZooming::HandleMouse() {
    const float axis = TheInput().WheelAxis();
    if (axis == 0) {
        cameraDrag.SetZoomCameraState(eZoomCameraStateNow::Idle);
    } else {
        // A positive turn zooms in: an axis of 1 takes size 40 to 30. `ZoomTo` keeps the result
        // within its limits.
        cameraDrag.ZoomTo(cameraDrag.Size() - axis * ZoomSpeedMouse);
    }
}

} // namespace tuskhold
