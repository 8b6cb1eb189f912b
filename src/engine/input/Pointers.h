#pragma once

#include "engine/input/PointerEvent.h"

#include <map>

namespace tuskhold {

struct InputEvent;

/// Turns the mouse and the fingers into events for the handlers of widgets and colliders.
class Pointers {
public:
    /// How far a press moves before it is a drag, as a share of the screen's height.
    static constexpr float DragThreshold = 0.01F;

    Pointers();

    /// Sends out this frame's events.
    void Serve();

    /// What a pointer at a screen point would be on: a widget, else a collider, else null.
    static SceneObject* ObjectAt(Vec2 pixel);

private:
    struct Pointer {
        PointerEvent event;
        bool isDown = false;
        bool isDragging = false;
        SceneObject* hovered = nullptr;
        SceneObject* pressed = nullptr;
        SceneObject* tapTarget = nullptr;
        SceneObject* dragTarget = nullptr;
    };

    void Take(const InputEvent& event);
    void Forget(const SceneObject& destroyed);

    static void MoveTo(Pointer& pointer, Vec2 position);
    static void Hover(Pointer& pointer, SceneObject* under);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);

    std::map<int, Pointer> pointers;
};

} // namespace tuskhold
