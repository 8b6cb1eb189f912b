#pragma once

#include "engine/core/Signal.h"
#include "foundation/core/Singleton.h"

namespace tuskhold {

class AudioSource;
struct AudioClip;

// A member's name is its clip's name.
enum class BGMName { None, BGM };
enum class SoundName {
    None,
    ButtonYes,
    ButtonNo,
    AdsFinish,
    MoneyCost,
    GemCost,
    AchievementFinish,
    Graduation,
    March,
};

/// Plays the music and the sound effects, and keeps the two mute settings. It outlives a scene change.
class MusicSystem : public SingletonMono<MusicSystem> {
public:
    /// A clip of the sound group; null when there is none of that name.
    static const AudioClip* SoundClip(std::string_view name);

    void Declare(Fields& fields) override;
    void Awake() override;

    /// Asking for the music that is set already only restarts it when it has stopped.
    void PlayBGM(BGMName music, bool loop);

    void PlaySound(SoundName name);

    /// Plays on a source somewhere in the camp, unless sounds are muted.
    static void PlaySound(SoundName name, AudioSource& source);

    void PlaySoundLoop(SoundName name);
    void StopSoundLoop();

    void SetBGMMute(bool mute);
    void SetSoundMute(bool mute);

    /// Halves the effects' volume, as while a popup is open. Calls are not counted.
    void SetVolumeDown(bool isDown);
    void SetVolumeZero(bool isZero);
    void SetSoundLoopVolumeZero(bool isZero);

    /// Raised with the stored setting each time the sound mute is set.
    Signal<bool> MuteEvent;

private:
    void ResumeBGM();
    void MuteEffects(bool mute);
    void SetEffectVolume(float volume);

    AudioSource* bgm = nullptr;
    AudioSource* sound = nullptr;
    AudioSource* soundLoop = nullptr;
    float defaultSoundVolume = 1;
    BGMName nowBGM = BGMName::None;
    SoundName soundLoopNow = SoundName::None;
};

} // namespace tuskhold
