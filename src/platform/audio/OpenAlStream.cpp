/*
 * Plays a packed clip through a ring of OpenAL buffers. The constructor fills and queues them, and
 * `Feed` takes back those already heard, refills them from the decoder and queues them again.
 * Starting the source the first time is left to the caller, who must then call `Feed` before the
 * queued sound runs out.
 */
#include "platform/audio/OpenAlStream.h"

#include "engine/audio/AudioClip.h"

#include <AL/al.h>

namespace tuskhold {

OpenAlStream::OpenAlStream(unsigned voiceSource, const AudioClip& packedClip, bool isLooping)
    : source(voiceSource), clip(packedClip), loops(isLooping), decoder(std::in_place, clip.packed->bytes, clip.name) {
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    for (const ALuint buffer : buffers) {
        QueueNext(buffer);
    }
}

OpenAlStream::~OpenAlStream() {
    // OpenAL refuses to delete a buffer that a source still holds, and a source gives up its queue
    // only when stopped, so these steps keep their order.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void OpenAlStream::Feed() {
    ALint state = 0;
    ALint heard = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &heard);
    bool hasMore = false;
    for (; heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // `QueueNext` stands first so that it runs for each buffer; after `||`, one success would
        // skip the rest.
        hasMore = QueueNext(buffer) || hasMore;
    }
    // A source stops when it runs dry, which a very long frame lets it.
    if (hasMore && state == AL_STOPPED) {
        alSourcePlay(source);
    }
}

bool OpenAlStream::QueueNext(unsigned buffer) {
    constexpr std::size_t SecondsAhead = 2;
    // At 44100 Hz this is 2 * 44100 / 16 = 5512 frames, an eighth of a second to a buffer.
    const std::size_t frames = SecondsAhead * clip.sampleRate / buffers.size();
    std::vector<std::int16_t> samples = decoder->Read(frames);
    if (samples.empty() && loops) {
        // A new decoder starts the clip over. It is read just once more, so a clip without sound
        // ends in false and not in an endless loop.
        samples = decoder.emplace(clip.packed->bytes, clip.name).Read(frames);
    }
    if (samples.empty()) {
        return false;
    }
    FillBuffer(buffer, clip, samples);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

void FillBuffer(unsigned buffer, const AudioClip& clip, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.sampleRate);
}

} // namespace tuskhold
