#pragma once

#include "engine/audio/Mixer.h"
#include "platform/audio/OpenAlStream.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace tuskhold {

/// Mixes the voices with OpenAL, through a limiter that keeps their sum from clipping. One at a time.
class OpenAlMixer : public Mixer {
public:
    static constexpr int RecordingRate = 44'100;

    enum class eOutput {
        Speakers,
        Recording, ///< Sound moves on only through `Record`.
    };

    /// Null when there is no such device.
    static std::unique_ptr<OpenAlMixer> Open(eOutput output);

    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    void Start(int voice, const AudioClip& clip, bool loops, VoiceLevel level) override;
    void SetLevel(int voice, VoiceLevel level) override;
    void Stop(int voice) override;
    void Feed() override;
    void SetPaused(bool paused) override;

    /// The next stretch of the mix: left and right in turn, at full scale from -1 to 1.
    std::vector<float> Record(double seconds);

private:
    struct Connection;

    explicit OpenAlMixer(std::unique_ptr<Connection> opened);
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection;
    std::array<unsigned, VoiceCount> sources{};
    std::map<const AudioClip*, unsigned> buffers;
    std::map<int, OpenAlStream> streams; ///< By voice.
};

} // namespace tuskhold
