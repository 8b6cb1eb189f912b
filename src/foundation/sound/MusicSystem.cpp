/*
 * Plays music, one-shot effects and one looping effect through three audio sources that `Awake`
 * prepares. Clips are found by enum name, first in the asset pool and then in the bundles. The
 * mute settings are read from the preferences at the start and written back on each change, and
 * `MuteEvent` passes a sound mute on to sources elsewhere. Volume changes are separate from muting
 * and are not stored.
 */
#include "foundation/sound/MusicSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerPrefsSystem.h"

namespace tuskhold {
namespace {

constexpr float DefaultBGMVolume = 0.3F;
constexpr float LoweredShare = 0.5F;

/// A clip that is missing is logged, and is simply not played.
const AudioClip* FindClip(eBundle bundle, std::string_view name) {
    const std::string key = ResourceStation::Key(bundle, name);
    const auto* clip = ResourceStation::GetAssetFromPool<AudioClip>(key);
    // Asking first keeps `AssetBundleLoad` from being called for an address that does not exist. A
    // clip that loads goes into the pool, so the next request ends there.
    if (clip == nullptr && App().Assets().Exists(ResourceStation::Address(bundle, name))) {
        clip = &ResourceStation::AssetBundleLoad<AudioClip>(bundle, name);
        ResourceStation::AddAssetToPool(key, *clip);
    }
    return clip;
}

const AudioClip* EffectClip(SoundName name) {
    return name == SoundName::None ? nullptr : FindClip(eBundle::Sound, EnumName(name));
}

} // namespace

const AudioClip* MusicSystem::SoundClip(std::string_view name) {
    return FindClip(eBundle::Sound, name);
}

void MusicSystem::Declare(Fields& fields) {
    fields.Optional("BGM", bgm);
    fields.Optional("Sound", sound);
    fields.Optional("SoundLoop", soundLoop);
}

void MusicSystem::Awake() {
    Scene::KeepAcrossScenes(Object());
    // The loop goes over the addresses of the members, so that a source added here is stored in
    // the member itself.
    for (AudioSource** source : {&bgm, &sound, &soundLoop}) {
        if (*source == nullptr) {
            *source = &Object().Add<AudioSource>();
        }
    }
    bgm->SetVolume(DefaultBGMVolume);
    // This is the full volume to which later calls return, for the looping source as well.
    defaultSoundVolume = sound->Volume();
    bgm->SetMuted(PlayerPrefsSystem::IsMuteBGM());
    MuteEffects(PlayerPrefsSystem::IsMuteSound());
}

void MusicSystem::PlayBGM(BGMName music, bool loop) {
    if (music == nowBGM) {
        ResumeBGM();
        return;
    }
    // Set even when the music is muted or its clip is missing, so a second request for it goes to
    // `ResumeBGM`.
    nowBGM = music;
    bgm->SetLooping(loop);
    const AudioClip* clip = FindClip(eBundle::BGM, EnumName(music));
    if (clip != nullptr && clip != bgm->Clip()) {
        bgm->SetClip(clip);
        // Muted music keeps its clip ready without starting; `SetBGMMute(false)` starts it later.
        if (!bgm->IsMuted()) {
            bgm->Play();
        }
    }
}

void MusicSystem::PlaySound(SoundName name) {
    if (const AudioClip* clip = EffectClip(name)) {
        sound->PlayOneShot(*clip);
    }
}

void MusicSystem::PlaySound(SoundName name, AudioSource& source) {
    // `MuteEffects` reaches only this system's own sources, so for a foreign one the setting is
    // read at each call.
    if (const AudioClip* clip = PlayerPrefsSystem::IsMuteSound() ? nullptr : EffectClip(name)) {
        source.PlayOneShot(*clip);
    }
}

void MusicSystem::PlaySoundLoop(SoundName name) {
    // A loop that is already set is not restarted, and a name without a clip leaves the present
    // loop running.
    if (const AudioClip* clip = name == soundLoopNow ? nullptr : EffectClip(name)) {
        soundLoop->SetLooping(true);
        soundLoop->SetClip(clip);
        soundLoop->Play();
        soundLoopNow = name;
    }
}

void MusicSystem::StopSoundLoop() {
    // Without this reset, `PlaySoundLoop` would ignore a request for the same loop after a stop.
    soundLoopNow = SoundName::None;
    soundLoop->Stop();
}

void MusicSystem::SetBGMMute(bool mute) {
    bgm->SetMuted(mute);
    PlayerPrefsSystem::SetIsMuteBGM(mute);
    if (!mute) {
        ResumeBGM();
    }
}

void MusicSystem::SetSoundMute(bool mute) {
    MuteEffects(mute);
    // Stored before the event is raised, so that a listener that reads the setting finds the new
    // value.
    PlayerPrefsSystem::SetIsMuteSound(mute);
    MuteEvent.Raise(mute);
}

void MusicSystem::SetVolumeDown(bool isDown) {
    // Worked out from the default, not the present volume, so repeated calls do not add up: 0.8
    // becomes 0.4 however often it is lowered.
    SetEffectVolume(isDown ? defaultSoundVolume * LoweredShare : defaultSoundVolume);
}

void MusicSystem::SetVolumeZero(bool isZero) {
    bgm->SetVolume(isZero ? 0 : DefaultBGMVolume);
    SetEffectVolume(isZero ? 0 : defaultSoundVolume);
}

void MusicSystem::SetSoundLoopVolumeZero(bool isZero) {
    soundLoop->SetVolume(isZero ? 0 : defaultSoundVolume);
}

void MusicSystem::ResumeBGM() {
    if (!bgm->IsPlaying()) {
        bgm->Play();
    }
}

void MusicSystem::MuteEffects(bool mute) {
    sound->SetMuted(mute);
    soundLoop->SetMuted(mute);
}

void MusicSystem::SetEffectVolume(float volume) {
    sound->SetVolume(volume);
    soundLoop->SetVolume(volume);
}

} // namespace tuskhold
