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
    void StateUpdate();
    virtual void StateEnd() {}

protected:
    virtual void HandleTouch() {}
    virtual void HandleMouse() {}

    CameraDrag& cameraDrag;
};

class PanCameraStateNone : public ICameraState {
public:
    using ICameraState::ICameraState;
    void StateEnd() override;
};

class PanCameraStateIdle : public ICameraState {
public:
    using ICameraState::ICameraState;

private:
    void HandleTouch() override;
    void HandleMouse() override;
};

class PanCameraStatePanning : public ICameraState {
public:
    using ICameraState::ICameraState;

private:
    void HandleTouch() override;
    void HandleMouse() override;
};

using ZoomCameraStateNone = ICameraState;

class ZoomCameraStateIdle : public ICameraState {
public:
    using ICameraState::ICameraState;

private:
    void HandleTouch() override;
    void HandleMouse() override;
};

class ZoomCameraStateZooming : public ICameraState {
public:
    using ICameraState::ICameraState;
    void StateStart() override;

private:
    void HandleTouch() override;
    void HandleMouse() override;

    float startDistance = 0; ///< Between the two fingers; 0 until they have been apart.
    float startOrthographicSize = 0;
};

} // namespace tuskhold
