#include "app/ComponentTypes.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/model/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteRenderer.h"

namespace tuskhold {

ComponentRegistry AllComponentTypes() {
    ComponentRegistry types;

    // Engine
    types.Add<Animator, BoxCollider, Camera>();
    types.Add<Model, ModelSocket, ParticleSystem, SpriteRenderer>();

    // Foundation

    // Simulation

    // Interface

    // Boosts

    // Tutorial

    return types;
}

} // namespace tuskhold
