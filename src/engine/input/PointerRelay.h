#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace tuskhold {

/// Passes an object's pointer events on as signals, for code that is not on that object.
class PointerRelay : public Component, public TapHandler, public PressHandler, public HoverHandler {
public:
    /// The object's relay, added on first use; if the object is a widget, it takes taps from then on.
    static PointerRelay& Of(SceneObject& object);

    void OnEnter(const PointerEvent& event) override { entered.Raise(event); }
    void OnPress(const PointerEvent& event) override { pressed.Raise(event); }
    void OnRelease(const PointerEvent& event) override { released.Raise(event); }
    void OnTap(const PointerEvent& event) override { tapped.Raise(event); }
    void OnExit(const PointerEvent& event) override { exited.Raise(event); }

    Signal<const PointerEvent&> entered;
    Signal<const PointerEvent&> pressed;
    Signal<const PointerEvent&> released;
    Signal<const PointerEvent&> tapped;
    Signal<const PointerEvent&> exited;
};

} // namespace tuskhold
