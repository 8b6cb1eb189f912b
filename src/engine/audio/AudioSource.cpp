/*
 * Holds a source's settings and passes its calls to the shared `AudioSystem`, which keeps all
 * playing state. A source is known there by its address, so being disabled must stop it before
 * that address goes stale. Listeners register and leave in the same way.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace tuskhold {
namespace {

AudioSystem& Audio() {
    return App().Get<AudioSystem>();
}

} // namespace

void AudioSource::Declare(Fields& fields) {
    fields.Optional("volume", volume);
    fields.Optional("positional", isPositional);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("rollOff", rollOff);
    // `GainAt` divides by this distance.
    if (maxDistance <= 0) {
        fields.Fail("maxDistance", "must be above 0");
    }
}

float AudioSource::GainAt(float distance) const {
    // The curve is asked with a fraction: distance 25 of 100 reads it at 0.25. The clamp keeps a
    // curve that leaves 0 to 1 from amplifying or inverting the sound.
    return distance > maxDistance ? 0 : std::clamp(rollOff.Evaluate(distance / maxDistance), 0.0F, 1.0F);
}

void AudioSource::Play() {
    if (clip != nullptr && IsLive()) {
        Audio().Play(*this, *clip, loops ? AudioSystem::eKind::LoopingClip : AudioSystem::eKind::Clip);
    }
}

bool AudioSource::IsPlaying() const {
    return Audio().IsPlayingClip(*this);
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    if (IsLive()) {
        Audio().Play(*this, sound, AudioSystem::eKind::OneShot);
    }
}

void AudioSource::Stop() {
    Audio().Stop(*this);
}

void AudioListener::OnEnable() {
    Audio().AddListener(*this);
}

void AudioListener::OnDisable() {
    Audio().RemoveListener(*this);
}

} // namespace tuskhold
