/*
 * Turns presses and taps into a button's state, its signal and its sunken look. Pressing sets a
 * flag and letting go sets the time at which the rise ends; Depth makes a number of the two, and
 * Shape applies it to the branch, so that everything below sinks too. Toggle listens to its own
 * click to flip its state and its mark.
 */
#include "engine/widgets/Button.h"

#include "engine/Application.h"
#include "engine/scene/Fields.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Branch.h"
#include "engine/widgets/Image.h"

#include <algorithm>

namespace tuskhold {
namespace {

// How a button looks when it is fully down; lengths are in canvas units.
constexpr float SunkenDrop = 4;
constexpr float SunkenShrink = 12;
constexpr float SunkenShade = 0.1F;
constexpr double RiseSeconds = 0.12;

constexpr Color DisabledTint{0.72F, 0.72F, 0.72F, 0.6F};

} // namespace

void Button::Declare(Fields& fields) {
    Widget::Declare(fields);
    Area().SetTakesTaps(true);
    face = Object().Get<Image>();
    fields.Optional("face", face);
    fields.Optional("disabledSprite", disabledSprite);
    fields.Optional("sink", sink);
    fields.Optional("interactable", isInteractable);
    SetInteractable(isInteractable);
}

void Button::OnDisable() {
    SetPressed(false);
}

void Button::Shape(Branch& branch) const {
    // Pointers see the button at rest, so its edge does not slip away from under a finger as it
    // sinks.
    if (!branch.isForPicture) {
        return;
    }
    if (!isInteractable && disabledSprite == nullptr) {
        branch.tint = branch.tint * DisabledTint;
    }
    if (const float depth = Depth() * sink; depth > 0) {
        const Box2 bounds = Area().Bounds();
        // At full depth the longer side loses 12 units: a side of 120 gives a scale of 0.9. The
        // floor of 24 prevents division by zero and keeps the scale at 0.5 or more at depth 1.
        const float scale = 1 - depth * SunkenShrink / std::max({bounds.Size().x, bounds.Size().y, 2 * SunkenShrink});
        // The first term keeps the centre in place while shrinking, and the second lowers it.
        const Vec2 shift = bounds.Center() * (1 - scale) - Vec2(0, depth * SunkenDrop);
        branch.toScreen *= Compose(Vec3(shift, 0), NoRotation, Vec3(scale));
        branch.tint = branch.tint * Mix(Color::White(), Color::Black(), depth * SunkenShade);
    }
}

void Button::OnPress(const PointerEvent& /*event*/) {
    SetPressed(isInteractable);
}

void Button::OnRelease(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Button::OnTap(const PointerEvent& /*event*/) {
    if (isInteractable) {
        clicked.Raise();
    }
}

void Button::SetInteractable(bool interactable) {
    isInteractable = interactable;
    SetPressed(isPressed && interactable);
    if (face != nullptr) {
        face->SetStandIn(interactable ? nullptr : disabledSprite);
    }
}

void Button::SetPressed(bool pressed) {
    // Only a real release starts the rise. Otherwise clearing a button at rest would make it jump
    // down.
    if (isPressed && !pressed) {
        risenAt = App().Time().now + RiseSeconds;
    }
    isPressed = pressed;
}

float Button::Depth() const {
    // With 0.09 of the 0.12 seconds left, the depth is 0.75.
    return isPressed ? 1 : static_cast<float>(std::max(risenAt - App().Time().now, 0.0) / RiseSeconds);
}

void Toggle::Declare(Fields& fields) {
    Button::Declare(fields);
    fields.Required("mark", mark);
    fields.Optional("on", isOn);
}

void Toggle::Awake() {
    Button::Awake();
    // Sets the mark directly, so the initial state does not raise `changed`.
    mark->SetActive(isOn);
    clicked.Add([this] { SetOn(!isOn); });
}

void Toggle::SetOn(bool on) {
    if (on != isOn) {
        isOn = on;
        mark->SetActive(on);
        changed.Raise(on);
    }
}

} // namespace tuskhold
