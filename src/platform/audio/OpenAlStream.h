#pragma once

#include "engine/audio/AudioDecoder.h"

#include <array>
#include <optional>

namespace tuskhold {

struct AudioClip;

/// Plays a packed clip on a source, unpacking it two seconds ahead of what is heard.
class OpenAlStream {
public:
    /// The source must be stopped and hold no buffer, and is left so at the end.
    OpenAlStream(unsigned voiceSource, const AudioClip& packedClip, bool isLooping);
    ~OpenAlStream();
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    /// Replaces what has been heard since the last call.
    void Feed();

private:
    /// Answers whether there was anything left to play.
    bool QueueNext(unsigned buffer);

    unsigned source;
    const AudioClip& clip;
    bool loops;
    std::optional<AudioDecoder> decoder;
    std::array<unsigned, 16> buffers{};
};

/// Gives a buffer samples in the clip's format.
void FillBuffer(unsigned buffer, const AudioClip& clip, const std::vector<std::int16_t>& samples);

} // namespace tuskhold
