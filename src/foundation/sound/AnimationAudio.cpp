/*
 * Turns animation events into one-shot sounds on the model's own audio source. `Awake` subscribes
 * to the animators, and an event's argument is then matched to a sound name and its clip fetched
 * through `MusicSystem`. While enabled, the component also follows the sound mute setting.
 */
#include "foundation/sound/AnimationAudio.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/DataAssets.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "foundation/sound/MusicSystem.h"

namespace tuskhold {

void AnimationAudio::Declare(Fields& fields) {
    fields.Required("SoundSourceOrc", soundSourceOrc);

    // A template may carry it, but every model sounds equally loud.
    float defaultVolume = 0;
    fields.Optional("DefaultVolume", defaultVolume);
}

void AnimationAudio::Awake() {
    constexpr float Volume = 0.9F;
    soundSourceOrc->SetVolume(Volume);
    soundSourceOrc->SetRollOff(SoundSourceAsset::Get().RollOffCurveGame3D);
    for (Animator* animator : Object().GetInChildren<Animator>()) {
        animator->eventRaised.Add([this](const ClipEvent& event) { OnClipEvent(event); });
    }
}

void AnimationAudio::OnEnable() {
    // `MuteEvent` tells only of later changes, so a change made while this was disabled has to be
    // read from the setting.
    OnMuteChange(PlayerPrefsSystem::IsMuteSound());
    muteTicket = MusicSystem::Instance().MuteEvent.Add([this](bool mute) { OnMuteChange(mute); });
}

void AnimationAudio::OnDisable() {
    MusicSystem::Instance().MuteEvent.Remove(muteTicket);
}

void AnimationAudio::OnMuteChange(bool mute) {
    soundSourceOrc->SetMuted(mute);
}

void AnimationAudio::PlaySound(SoundName_Animation sound) {
    // The setting is checked first, so a muted sound does not even look up its clip.
    if (const AudioClip* clip = PlayerPrefsSystem::IsMuteSound() ? nullptr : MusicSystem::SoundClip(EnumName(sound))) {
        soundSourceOrc->PlayOneShot(*clip);
    }
}

void AnimationAudio::OnClipEvent(const ClipEvent& event) {
    if (event.name != "PlaySound") {
        return;
    }
    // The argument must be spelled like a member, such as "AxCut"; anything else is logged with
    // the object's path and plays nothing.
    if (const auto sound = EnumFromName<SoundName_Animation>(event.argument)) {
        PlaySound(*sound);
    } else {
        Log::Error("{} asks for the unknown sound \"{}\"", Object().Path(), event.argument);
    }
}

} // namespace tuskhold
