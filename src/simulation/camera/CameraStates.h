#pragma once

// The two machines that read the player's hands: one pans and one zooms. Both follow whichever was used last, the
// fingers or the mouse.

namespace tuskhold {

class CameraDrag;

enum class ePanCameraStateNow { None, Idle, Panning };
enum class eZoomCameraStateNow { None, Idle, Zooming };

/// As it is, the state of a machine that is locked.
class ICameraState {
public:
    explicit ICameraState(CameraDrag& owner) : cameraDrag(owner) {}
    virtual ~ICameraState() = default;

    virtual void StateStart() {}
    void StateUpdate() { CheckTouch(); }
    virtual void StateEnd() {}

protected:
    /// Hands the frame's input to whichever of the two was used last.
    void CheckTouch();
    virtual void HandleTouch() {}
    virtual void HandleMouse() {}

    CameraDrag& cameraDrag;
};

// The two machines read the hands alike, so their states share one base.
using IPanCameraState = ICameraState;
using IZoomCameraState = ICameraState;

class PanCameraStateNone : public IPanCameraState {
public:
    using IPanCameraState::IPanCameraState;
    void StateEnd() override;
};

class PanCameraStateIdle : public IPanCameraState {
public:
    using IPanCameraState::IPanCameraState;

private:
    void HandleTouch() override;
    void HandleMouse() override;
};

class PanCameraStatePanning : public IPanCameraState {
public:
    using IPanCameraState::IPanCameraState;

private:
    void HandleTouch() override;
    void HandleMouse() override;
};

using ZoomCameraStateNone = IZoomCameraState;

class ZoomCameraStateIdle : public IZoomCameraState {
public:
    using IZoomCameraState::IZoomCameraState;

private:
    void HandleTouch() override;
    void HandleMouse() override;
};

class ZoomCameraStateZooming : public IZoomCameraState {
public:
    using IZoomCameraState::IZoomCameraState;
    void StateStart() override;

private:
    void HandleTouch() override;
    void HandleMouse() override;

    float startDistance = 0; ///< Between the two fingers; 0 until they have been apart.
    float startOrthographicSize = 0;
};

} // namespace tuskhold
