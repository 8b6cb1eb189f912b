/*
 * Keeps a table of voices that matches the mixer's index for index. `Play` picks an entry, reusing
 * the source's clip voice or claiming one from the positional or the flat part. `Update` ages the
 * entries, frees those that have ended and measures the rest again. `SendLevels` passes on only
 * levels that differ from the last ones sent. Entries point at their sources, so a source must be
 * stopped before it goes away.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tuskhold {
namespace {

// Positional sounds below this gain are not given a new voice.
constexpr float FaintestGain = 0.01F;

/// Copies of a clip that start closer together than this add up to one harsh sound.
constexpr double ShortestRepeat = 0.05;

/// The pan of a source at the screen's edge.
constexpr float WidestPan = 0.6F;

float PanOf(const Vec3& position) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return 0;
    }
    // Viewport 0 to 1 becomes -1 to 1: a source at 0.75 of the width lies at 0.5 and gets a pan of
    // 0.3.
    const float across = Camera::ScreenToViewport(camera->WorldToScreen(position)).x * 2 - 1;
    return std::clamp(across, -1.0F, 1.0F) * WidestPan;
}

} // namespace

AudioSystem::AudioSystem() : mixer(App().Outside().mixer) {}

AudioSystem::~AudioSystem() {
    // The mixer is only borrowed, so its voices could otherwise play on after this system is gone.
    for (const Voice& voice : voices) {
        mixer.Stop(IndexOf(voice));
    }
}

void AudioSystem::Play(const AudioSource& source, const AudioClip& clip, eKind kind) {
    const VoiceLevel level = LevelOf(source);
    // One-shots skip this search and so can overlap, while a source's clip restarts in the voice
    // it already has.
    Voice* voice = kind == eKind::OneShot ? nullptr : ClipVoiceOf(source);
    if (voice == nullptr) {
        voice = source.IsPositional() ? ClaimPositional(clip, level.gain) : ClaimFlat();
    }
    // Only a positional claim can fail; the sound is then dropped.
    if (voice == nullptr) {
        return;
    }
    *voice = {.source = &source, .clip = &clip, .kind = kind, .age = 0, .own = level, .sent = {}};
    // The entry is filled first, so the crowd scale counts the new sound. Setting `sent` keeps
    // `SendLevels` from touching this voice before it starts, while the others are turned down
    // ahead of it.
    voice->sent = MixedLevel(*voice, CrowdScale());
    SendLevels();
    mixer.Start(IndexOf(*voice), clip, kind == eKind::LoopingClip, voice->sent);
}

bool AudioSystem::IsPlayingClip(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&source](const Voice& voice) { return voice.IsClipOf(source); });
}

void AudioSystem::Stop(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (voice.source == &source) {
            voice = {};
            // `IndexOf` works from the entry's address, so it still holds after the entry is
            // cleared.
            mixer.Stop(IndexOf(voice));
        }
    }
}

void AudioSystem::AddListener(const AudioListener& listener) {
    listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(const AudioListener& listener) {
    std::erase(listeners, &listener);
}

void AudioSystem::Update(float seconds) {
    for (Voice& voice : voices) {
        if (voice.source == nullptr) {
            continue;
        }
        // Time is counted here and not asked of the mixer, so a run is the same with any sound device or none.
        if (voice.kind != eKind::LoopingClip && voice.age >= voice.clip->Seconds()) {
            // Age is tested before it grows: a 0.5 s clip with updates of 0.2 s reaches 0.6 in the
            // third and is freed in the fourth. The cleared entry has gain 0 and no longer weighs
            // on the crowd.
            voice = {};
        } else {
            voice.age += seconds;
            voice.own = LevelOf(*voice.source);
        }
    }
    SendLevels();
}

VoiceLevel AudioSystem::LevelOf(const AudioSource& source) const {
    const float volume = source.IsMuted() ? 0 : source.Volume();
    if (!source.IsPositional()) {
        return {volume, 0};
    }
    if (listeners.empty()) {
        return {0, 0};
    }
    const Vec3 position = source.Object().Position();
    const float gain = volume * source.GainAt(glm::distance(position, listeners.back()->Object().Position()));
    // A silent source keeps pan 0, so its movement causes no level changes to send.
    return {gain, gain > 0 ? PanOf(position) : 0};
}

AudioSystem::Voice* AudioSystem::ClipVoiceOf(const AudioSource& source) {
    const auto found = std::ranges::find_if(voices, [&source](const Voice& voice) { return voice.IsClipOf(source); });
    return found == voices.end() ? nullptr : &*found;
}

// The rival is a copy of the clip that has just started, or else the faintest voice; a free one
// has gain 0. The newcomer must be louder: 0.02 s after a copy at 0.3, one at 0.2 gets nothing,
// even if other voices are free.
AudioSystem::Voice* AudioSystem::ClaimPositional(const AudioClip& clip, float gain) {
    const auto pool = std::span(voices).first<PositionalVoices>();
    auto rival = std::ranges::find_if(
        pool, [&clip](const Voice& voice) { return voice.clip == &clip && voice.age < ShortestRepeat; });
    if (rival == pool.end()) {
        rival = std::ranges::min_element(pool, {}, [](const Voice& voice) { return voice.own.gain; });
    }
    return gain >= FaintestGain && gain > rival->own.gain ? &*rival : nullptr;
}

AudioSystem::Voice* AudioSystem::ClaimFlat() {
    // A free voice, or else the oldest one-shot; music comes last.
    const auto claim = [](const Voice& voice) {
        // Tuples compare from the left, and true is the larger: a one-shot aged 1 s is taken
        // before a clip aged 60 s. The range is never empty, so there is always a result.
        return std::tuple(voice.source == nullptr, voice.kind == eKind::OneShot, voice.age);
    };
    return &*std::ranges::max_element(std::span(voices).subspan<PositionalVoices>(), {}, claim);
}

VoiceLevel AudioSystem::MixedLevel(const Voice& voice, float crowdScale) const {
    return {IndexOf(voice) < PositionalVoices ? voice.own.gain * crowdScale : voice.own.gain, voice.own.pan};
}

float AudioSystem::CrowdScale() const {
    float power = 0;
    for (const Voice& voice : std::span(voices).first<PositionalVoices>()) {
        power += voice.own.gain * voice.own.gain;
    }
    // Four voices at 0.6 have squares that sum to 1.44, with root 1.2, so the scale is 0.5 and
    // each plays at 0.3. Below the ceiling the scale is 1, and the divisor is never 0.
    return CrowdCeiling / std::max(CrowdCeiling, std::sqrt(power));
}

void AudioSystem::SendLevels() {
    // One voice's change can shift the scale for all positional ones, so every voice in use is
    // compared again.
    const float crowdScale = CrowdScale();
    for (Voice& voice : voices) {
        const VoiceLevel level = MixedLevel(voice, crowdScale);
        if (voice.source != nullptr && level != voice.sent) {
            voice.sent = level;
            mixer.SetLevel(IndexOf(voice), level);
        }
    }
}

} // namespace tuskhold
