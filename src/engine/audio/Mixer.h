#pragma once

namespace tuskhold {

struct AudioClip;

struct VoiceLevel {
    float gain = 0;
    float pan = 0; ///< From -1 at the left to 1 at the right. Only mono clips follow it.

    bool operator==(const VoiceLevel&) const = default;
};

/// Sounds a fixed number of voices. Which sound gets one, and how loud, is for the `AudioSystem` to say.
class Mixer {
public:
    static constexpr int VoiceCount = 24;

    virtual ~Mixer() = default;

    /// Takes the place of whatever that voice played. The clip outlives the mixer.
    virtual void Start(int voice, const AudioClip& clip, bool loops, VoiceLevel level) = 0;
    virtual void SetLevel(int voice, VoiceLevel level) = 0;
    virtual void Stop(int voice) = 0;

    /// Keeps the voices that play packed clips supplied. To be called every frame.
    virtual void Feed() {}

    /// Holds every voice where it is.
    virtual void SetPaused(bool paused) = 0;
};

/// For a machine without a sound device.
class SilentMixer : public Mixer {
public:
    void Start(int /*voice*/, const AudioClip& /*clip*/, bool /*loops*/, VoiceLevel /*level*/) override {}
    void SetLevel(int /*voice*/, VoiceLevel /*level*/) override {}
    void Stop(int /*voice*/) override {}
    void SetPaused(bool /*paused*/) override {}
};

} // namespace tuskhold
