#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace tuskhold {

struct AudioClip;

/// Plays one clip of its own and any number of one-shots. It sounds only while it is live. Mute and volume also reach
/// what is already playing.
class AudioSource : public Component {
public:
    void Declare(Fields& fields) override;
    void OnDisable() override { Stop(); }

    /// May be null.
    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* newClip) { clip = newClip; }

    /// Counts from the next `Play`.
    bool IsLooping() const { return loops; }
    void SetLooping(bool looping) { loops = looping; }

    /// A muted source plays on in silence.
    bool IsMuted() const { return isMuted; }
    void SetMuted(bool muted) { isMuted = muted; }

    float Volume() const { return volume; }
    void SetVolume(float newVolume) { volume = newVolume; }

    /// A positional source is quieter the farther it is from the `AudioListener`, and may lose its voice to a nearer
    /// one. The curve gives its loudness, from 0 at the listener to 1 at `maxDistance`; beyond that it is silent.
    bool IsPositional() const { return isPositional; }
    void SetRollOff(const Curve& curve) { rollOff = curve; }

    /// How much of its sound arrives at that distance, from 0 to 1.
    float GainAt(float distance) const;

    /// Plays its clip from the start; nothing without one.
    void Play();

    /// Whether its clip is playing; one-shots do not count.
    bool IsPlaying() const;

    /// Plays a clip once, beside whatever else it plays.
    void PlayOneShot(const AudioClip& sound);

    /// Ends its one-shots too.
    void Stop();

private:
    const AudioClip* clip = nullptr;
    bool loops = false;
    bool isMuted = false;
    bool isPositional = false;
    float volume = 1;
    float maxDistance = 100;
    Curve rollOff{{{0, 1}, {1, 0}}};
};

/// Where positional sources are heard from. The one that became live last counts; without any they are not heard.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tuskhold
