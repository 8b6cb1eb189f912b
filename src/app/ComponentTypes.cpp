#include "app/ComponentTypes.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"

namespace tuskhold {

ComponentRegistry AllComponentTypes() {
    ComponentRegistry types;

    // Engine
    types.Add<Animator, BoxCollider, Camera>();

    // Foundation

    // Simulation

    // Interface

    // Boosts

    // Tutorial

    return types;
}

} // namespace tuskhold
