/*
 * Routes each input event to handlers on scene objects. Take first moves the pointer, which renews
 * what it is on and its hover, and then presses, releases or turns the wheel. A press fixes the
 * targets that later drags, the release and the tap go to. Handlers may change the scene during a
 * call, so held objects are plain pointers that Forget clears when one is destroyed.
 */
#include "engine/input/Pointers.h"

#include "engine/Application.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvases.h"
#include "engine/widgets/Rect.h"

#include <utility>

namespace tuskhold {
namespace {

/// The nearest object from `start` upward with a live `Handler`.
template <class Handler>
SceneObject* TargetFor(SceneObject* start) {
    for (SceneObject* object = start; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            // One live handler is enough to choose the object; Send then calls the enabled
            // handlers of that kind on it.
            if (component->IsLive() && dynamic_cast<Handler*>(component.get()) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

/// Reaches inactive objects too: whatever began on one must also end there.
template <class Handler, class Parameter, class Argument>
void Send(SceneObject* target, void (Handler::*call)(Parameter), const Argument& argument) {
    if (target == nullptr) {
        return;
    }
    // A handler may add components to its object.
    std::vector<Handler*> handlers;
    for (const auto& component : target->Components()) {
        if (auto* handler = component->IsEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr) {
            handlers.push_back(handler);
        }
    }
    for (Handler* handler : handlers) {
        (handler->*call)(argument);
    }
}

} // namespace

Pointers::Pointers() {
    // Without this, a pointer could go on to call an object that is gone.
    TheScene().objectDestroyed.Add([this](const SceneObject& destroyed) { Forget(destroyed); });
}

void Pointers::Serve() {
    for (const InputEvent& event : TheInput().Events()) {
        Take(event);
    }
    // What is under a pointer that is held still may itself move or go.
    for (auto& [id, pointer] : pointers) {
        if (pointer.isDown && pointer.pressed != nullptr) {
            Hover(pointer, ObjectAt(pointer.event.position));
        }
    }
}

SceneObject* Pointers::ObjectAt(Vec2 pixel) {
    // Widgets come first, so one that is hit hides the colliders behind it.
    if (const Rect* rect = App().Get<Canvases>().RectAt(pixel)) {
        return &rect->Object();
    }
    const Camera* camera = Camera::Main();
    const auto* raycaster = camera == nullptr ? nullptr : camera->Object().Get<WorldRaycaster>();
    return raycaster != nullptr && raycaster->IsLive() ? raycaster->ObjectAt(pixel) : nullptr;
}

void Pointers::Take(const InputEvent& event) {
    using eKind = InputEvent::eKind;
    if (event.kind == eKind::Back || event.kind == eKind::Key) {
        return;
    }
    // A finger's first event creates its entry here.
    Pointer& pointer = pointers[event.pointer];
    pointer.event.pointer = event.pointer;

    // A second press without a release between means that the release was lost.
    if (event.kind == eKind::Cancel || (event.kind == eKind::Down && pointer.isDown)) {
        // With nothing under the pointer, the tap target cannot match in Release, so a cancelled
        // press ends without a tap.
        Hover(pointer, nullptr);
        Release(pointer);
    }
    if (event.kind != eKind::Cancel) {
        MoveTo(pointer, event.position);
    }

    if (event.kind == eKind::Down) {
        Press(pointer);
    } else if (event.kind == eKind::Up) {
        Release(pointer);
    } else if (event.kind == eKind::Wheel) {
        Send(TargetFor<WheelHandler>(pointer.event.under), &WheelHandler::OnWheel, event.notches);
    }

    // A lifted finger is nowhere, so it leaves what it hovered and its entry goes. The mouse keeps
    // its entry and its hover. The reference to the pointer is dead after the erase.
    if (!pointer.isDown && event.pointer != InputEvent::Mouse) {
        Hover(pointer, nullptr);
        pointers.erase(event.pointer);
    }
}

void Pointers::Forget(const SceneObject& destroyed) {
    for (auto& [id, pointer] : pointers) {
        for (SceneObject** held :
             {&pointer.event.under, &pointer.hovered, &pointer.pressed, &pointer.tapTarget, &pointer.dragTarget}) {
            if (*held == &destroyed) {
                *held = nullptr;
            }
        }
    }
}

void Pointers::MoveTo(Pointer& pointer, Vec2 position) {
    // Compared before the position is overwritten; an Up at the same place sends no extra drag.
    const bool hasMoved = position != pointer.event.position;
    pointer.event.position = position;
    Hover(pointer, ObjectAt(position));
    if (hasMoved && pointer.dragTarget != nullptr) {
        Drag(pointer);
    }
}

void Pointers::Hover(Pointer& pointer, SceneObject* under) {
    pointer.event.under = under;
    SceneObject* target = TargetFor<HoverHandler>(under);
    if (target != pointer.hovered) {
        // The new target is stored before OnExit runs and read again for OnEnter. If the exit
        // handler destroys that target, Forget has nulled it by then, and Send skips null.
        Send(std::exchange(pointer.hovered, target), &HoverHandler::OnExit, pointer.event);
        Send(pointer.hovered, &HoverHandler::OnEnter, pointer.event);
    }
}

void Pointers::Press(Pointer& pointer) {
    pointer.isDown = true;
    pointer.event.pressPosition = pointer.event.position;
    // Each kind searches upward by itself, so a button may take the press and the tap while a list
    // above it takes the drag.
    pointer.pressed = TargetFor<PressHandler>(pointer.event.under);
    pointer.tapTarget = TargetFor<TapHandler>(pointer.event.under);
    pointer.dragTarget = TargetFor<DragHandler>(pointer.event.under);
    Send(pointer.pressed, &PressHandler::OnPress, pointer.event);
}

void Pointers::Drag(Pointer& pointer) {
    if (!pointer.isDragging) {
        // On a screen 1080 pixels high the threshold is 10.8: a press that has moved 10 pixels can
        // still tap, and one that has moved 11 becomes a drag.
        const float threshold = DragThreshold * static_cast<float>(App().ScreenSize().y);
        if (glm::distance(pointer.event.position, pointer.event.pressPosition) <= threshold) {
            return;
        }
        pointer.isDragging = true;
        // The drag takes the press over: no tap can follow, and the press handler gets its release
        // now. Clearing the pressed object keeps Release from sending a second one.
        pointer.tapTarget = nullptr;
        Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnRelease, pointer.event);
        Send(pointer.dragTarget, &DragHandler::OnDragBegin, pointer.event);
    }
    Send(pointer.dragTarget, &DragHandler::OnDrag, pointer.event);
}

void Pointers::Release(Pointer& pointer) {
    pointer.isDown = false;
    Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnRelease, pointer.event);

    // The tap and drag targets are read after the handlers before them have run, so that Forget
    // can still null them if such a handler destroys their object.
    SceneObject* tapTarget = std::exchange(pointer.tapTarget, nullptr);
    // After a drag the tap target is null; should both sides be null, Send does nothing.
    if (tapTarget == TargetFor<TapHandler>(pointer.event.under)) {
        Send(tapTarget, &TapHandler::OnTap, pointer.event);
    }
    SceneObject* dragTarget = std::exchange(pointer.dragTarget, nullptr);
    if (std::exchange(pointer.isDragging, false)) {
        Send(dragTarget, &DragHandler::OnDragEnd, pointer.event);
    }
}

} // namespace tuskhold
