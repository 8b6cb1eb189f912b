#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/widgets/Widget.h"

namespace tuskhold {

class Image;
struct Sprite;

/// Sinks under a press, with all that is on it, and raises `clicked` on a tap.
class Button : public Widget, public PressHandler, public TapHandler {
public:
    void Declare(Fields& fields) override;
    void OnDisable() override;
    void Shape(Branch& branch) const override;

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;

    /// One that is not turns grey and swallows its taps. To let them through, see `Rect::SetTakesTaps`.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);

    bool IsPressed() const { return isPressed; }

    /// The image that turns grey; may be null.
    Image* Face() const { return face; }

    Signal<> clicked;

protected:
    void SetPressed(bool pressed);

private:
    /// From 0 at rest to 1 when fully down.
    float Depth() const;

    Image* face = nullptr;
    const Sprite* disabledSprite = nullptr;
    float sink = 1;
    bool isInteractable = true;
    bool isPressed = false;
    double risenAt = 0;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    Signal<bool> changed;

private:
    SceneObject* mark = nullptr;
    bool isOn = false;
};

} // namespace tuskhold
