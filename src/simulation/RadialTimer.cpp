/*
 * Shows a countdown as the arc of a radial fill material on a sprite. `Declare` has to come first:
 * it binds the sprite, remembers the rotation that `HoverAboveParent` restores, and sets the
 * material whose arc `SetElapsed` changes.
 */
#include "simulation/RadialTimer.h"

#include "engine/scene/Fields.h"
#include "engine/sprites/SpriteRenderer.h"
#include "foundation/assets/ResourceStation.h"

namespace tuskhold {

void RadialTimer::Declare(Fields& fields) {
    fields.Required("SpriteCD", spriteCD);
    // Not left to `Awake`: a timer that starts hidden is set and moved before it first wakes.
    facingCamera = Object().LocalRotation();
    DefaultSprite();
}

void RadialTimer::DefaultSprite() {
    constexpr float TwelveOClock = 270;
    Material dial(ResourceStation::FindShader("Custom/RadialFill"));
    dial.SetFloat("_Angle", TwelveOClock);
    dial.SetFloat("_Arc1", 0);
    dial.SetFloat("_Arc2", MaxAngle);
    spriteCD->SetMaterial(dial);
}

void RadialTimer::Show(bool show) {
    if (show != IsShown()) {
        Object().SetActive(show);
        SetElapsed(0);
    }
}

bool RadialTimer::IsShown() const {
    return Object().IsActiveSelf();
}

void RadialTimer::SetElapsed(float degrees) {
    // The arc is what remains: 90 elapsed degrees leave 270, while -20 leaves 360 and 400 leaves
    // 0.
    spriteCD->GetMaterial().SetFloat("_Arc2", std::clamp(MaxAngle - degrees, 0.0F, MaxAngle));
}

void RadialTimer::HoverAboveParent(float height) {
    Object().SetPosition(Object().Parent()->Position() + AxisUp * height);
    Object().SetRotation(facingCamera);
}

} // namespace tuskhold
