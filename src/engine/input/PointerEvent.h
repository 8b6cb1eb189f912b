#pragma once

#include "engine/core/Math.h"

namespace tuskhold {

class SceneObject;

/// The mouse or one finger, at the moment of an event. Positions are in pixels from the screen's lower left corner.
struct PointerEvent {
    int pointer = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    SceneObject* under = nullptr; ///< The widget or collider that the pointer is on, if any.
};

// A component takes pointer events by also deriving from these. An event goes to the nearest object, from the one under
// the pointer upward, that has a live handler of its kind. A handler may change the scene as it likes.

class TapHandler {
public:
    virtual ~TapHandler() = default;

    /// The pointer was pressed and released on this object, and no `DragHandler` took it over in between.
    virtual void OnTap(const PointerEvent& event) = 0;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPress(const PointerEvent& event) = 0;

    /// Follows every press, before the tap or the drag, even if the object was moved or deactivated meanwhile.
    virtual void OnRelease(const PointerEvent& event) = 0;
};

class HoverHandler {
public:
    virtual ~HoverHandler() = default;

    /// Comes before a press.
    virtual void OnEnter(const PointerEvent& event) = 0;
    virtual void OnExit(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDragBegin(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& event) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

} // namespace tuskhold
