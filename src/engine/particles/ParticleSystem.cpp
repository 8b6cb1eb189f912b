/*
 * Plays bursts by keeping just a seed and a clock. Going live registers the effect, takes a fresh
 * seed and restarts the clock; AdvanceAll moves the clocks of the registered effects; Draw
 * rebuilds the particles from seed and time. An effect that has run out stays registered, but
 * draws nothing until it is enabled again.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Application.h"
#include "engine/scene/Fields.h"
#include "engine/sprites/Sprite.h"

namespace tuskhold {
namespace {

/// A screen-sized effect counts in the units of the interface, whose reference screen is this large.
constexpr Vec2 ReferenceScreen{1080, 1920};

struct LiveEffects {
    Observers<ParticleSystem> effects;
    std::uint64_t plays = 0; ///< Seeds each play, which leaves the game's dice alone.
};

} // namespace

void ParticleSystem::Declare(Fields& fields) {
    fields.Required("bursts", bursts);
    fields.Optional("screenSized", isScreenSized);
    fields.Optional("sortingLayer", sorting.layer);
    fields.Optional("order", sorting.order);
    for (const Burst& burst : bursts) {
        length = std::max(length, burst.EndTime());
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    auto& live = App().Get<LiveEffects>();
    live.effects.Add(*this);
    seed = ++live.plays;
    time = 0;
    isPlaying = true;
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    App().Get<LiveEffects>().effects.Remove(*this);
    isPlaying = false;
}

void ParticleSystem::AdvanceAll() {
    App().Get<LiveEffects>().effects.Notify(&ParticleSystem::Advance, DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    time += seconds;
    if (isPlaying && time >= length) {
        // Cleared before the signal, so that a callback which restarts the effect does not have
        // its new play switched off.
        isPlaying = false;
        stopped.Raise();
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (!isPlaying) {
        return;
    }
    const View& view = list.GetView();
    const Vec2 fits = Vec2(view.ScreenSize()) / ReferenceScreen;
    // The smaller ratio wins, so a 1080 by 2400 screen gives 1 rather than 1.25.
    const float pixelsPerUnit =
        isScreenSized ? std::min(fits.x, fits.y) : view.PixelsPerUnit() * LargestScale(Object().WorldMatrix());
    const Vec3 middle = view.WorldToScreen() * Vec4(Object().Position(), 1);

    list.SetSorting(sorting);
    // Seeded afresh on each draw, so that a particle gets the same numbers in every frame of a
    // play.
    Random random(seed);
    for (const Burst& burst : bursts) {
        for (int index = 0; index < burst.count; ++index) {
            const ParticleLook look = burst.Particle(index, time, random);
            // The object's rotation plays no part; each quad turns about its own middle by the
            // particle's degrees.
            const Mat4 toScreen =
                Compose(middle + Vec3(look.position * pixelsPerUnit, 0),
                        glm::angleAxis(glm::radians(look.degrees), -AxisForward), Vec3(pixelsPerUnit));
            const Box2 area{-look.size / 2.0F, look.size / 2.0F};
            list.PaintQuad(burst.sprite->texture, Quad::Of(toScreen, area, burst.sprite->texels, look.color));
        }
    }
}

} // namespace tuskhold
