#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tuskhold {

class SpriteRenderer;

/// The dial above an orc, the ship or a vehicle: a full disc that shrinks to nothing as 360 degrees elapse.
class RadialTimer : public Component {
public:
    static constexpr float MaxAngle = 360;

    void Declare(Fields& fields) override;

    /// A dial that appears or disappears is full again; one that stays as it is keeps its arc.
    void Show(bool show);
    bool IsShown() const;

    /// Draws what is left after `degrees`, which may lie outside 0 to 360.
    void SetElapsed(float degrees);

    /// Stands straight above its parent and faces the camera, however that parent is turned.
    void HoverAboveParent(float height);

private:
    void DefaultSprite();

    SpriteRenderer* spriteCD = nullptr;
    Quat facingCamera = NoRotation;
};

} // namespace tuskhold
