/*
 * Takes effects out of the pool by name, puts them in place and lets each one find its own way
 * back. A plain effect returns when its particle system reports that it has stopped, a text effect
 * when its idle clip raises an event. The functions that show an effect hand nothing back to their
 * caller, so the return depends wholly on the handlers added here.
 */
#include "ui/effects/Particle.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/text/WorldText.h"
#include "foundation/assets/PoolSystem.h"

namespace tuskhold {
namespace {

constexpr std::string_view IdleClip = "ParticleCoinIdle";
constexpr const char* IdleEvent = "OnAnimationIdle";

} // namespace

void Particle::Show(std::string_view name, const Vec3& position) {
    PoolSystem::Instance().Get<Particle>(eBundle::Particle, name, nullptr).SetPosition(position);
}

void Particle::Awake() {
    Object().Require<ParticleSystem>().stopped.Add([this] { PoolSystem::Instance().Recover(Object()); });
}

void Particle::SetPosition(const Vec3& position) const {
    Object().SetPosition(position);
}

void ShowParticleWithText(const Vec3& position, std::string_view content) {
    const auto& text = PoolSystem::Instance().Get<ParticleWithText>(eBundle::Particle, "ParticleCoinText", nullptr);
    text.SetPosition(position);
    text.SetContent(content);
}

void ParticleWithText::Declare(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("label", label);
    fields.Required("labelShadow", labelShadow);
}

void ParticleWithText::Start() {
    // The event sits at time 0 of the idle clip, so it comes as soon as the animator enters that
    // clip, not at its end.
    animator->AddEvent(IdleClip, {.time = 0, .name = IdleEvent, .argument = {}});
    animator->eventRaised.Add([this](const ClipEvent& event) {
        // The animator reports its clip events through this one signal, so the name is checked
        // before the object is given up.
        if (event.name == IdleEvent) {
            PoolSystem::Instance().Recover(Object());
        }
    });
}

void ParticleWithText::SetPosition(const Vec3& position) const {
    Object().SetPosition(position);
}

void ParticleWithText::SetContent(std::string_view content) const {
    label->SetText(content);
    labelShadow->SetText(content);
}

} // namespace tuskhold
