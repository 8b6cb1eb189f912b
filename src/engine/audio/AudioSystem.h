#pragma once

#include "engine/audio/Mixer.h"

#include <array>
#include <vector>

namespace tuskhold {

class AudioListener;
class AudioSource;

/// Shares the mixer's voices among the sources. Game code goes through an `AudioSource`.
///
/// Positional sounds have voices of their own, which the loudest win, and together they are held below one ceiling. So
/// no crowd can take a voice from the music or a button, or be louder than they are.
class AudioSystem {
public:
    static constexpr int PositionalVoices = 12;

    /// The most that the positional sounds add up to, as the root of their summed squared gains.
    static constexpr float CrowdCeiling = 0.6F;

    enum class eKind { OneShot, Clip, LoopingClip };

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void Play(const AudioSource& source, const AudioClip& clip, eKind kind);
    bool IsPlayingClip(const AudioSource& source) const;
    void Stop(const AudioSource& source);

    void AddListener(const AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

    /// Frees the voices that have run out and sets the levels of the rest. Sound ignores the time scale.
    void Update(float seconds);

private:
    struct Voice {
        bool IsClipOf(const AudioSource& owner) const { return source == &owner && kind != eKind::OneShot; }

        const AudioSource* source = nullptr; ///< Null while the voice is free.
        const AudioClip* clip = nullptr;
        eKind kind = eKind::OneShot;
        double age = 0;
        VoiceLevel own;  ///< Before the crowd is held down.
        VoiceLevel sent; ///< What the mixer has.
    };

    VoiceLevel LevelOf(const AudioSource& source) const;
    Voice* ClipVoiceOf(const AudioSource& source);
    Voice* ClaimPositional(const AudioClip& clip, float gain);
    Voice* ClaimFlat();
    VoiceLevel MixedLevel(const Voice& voice, float crowdScale) const;
    float CrowdScale() const;
    void SendLevels();
    int IndexOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }

    Mixer& mixer;
    std::array<Voice, Mixer::VoiceCount> voices; ///< The positional ones come first.
    std::vector<const AudioListener*> listeners;
};

} // namespace tuskhold
