/*
 * Plays clips through OpenAL, one source to a voice, either on the speakers or into memory through
 * a loopback device. `Open` makes the device and context, and the constructor makes that context
 * current before it creates the sources. `Start` gives a voice a buffer shared by all plays of the
 * clip, or a stream of its own if the clip is packed; `Feed` passes the call on to the running
 * streams.
 */
#include "platform/audio/OpenAlMixer.h"

#include "engine/audio/AudioClip.h"
#include "platform/process/Environment.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

namespace tuskhold {

// The order matters: members are destroyed in reverse, and a device can be closed only after its
// context is gone.
struct OpenAlMixer::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<OpenAlMixer> OpenAlMixer::Open(eOutput output) {
    const QuietStandardError quiet;
    auto opened = std::make_unique<Connection>();
    opened->device.reset(output == eOutput::Speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr));
    if (!opened->device) {
        return nullptr;
    }
    // Pairs of a key and a value, ended by the 0 below.
    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no format of its own, so its context cannot be created without these.
    if (output == eOutput::Recording) {
        settings.insert(settings.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
        settings.insert(settings.end(), {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, RecordingRate});
    }
    settings.push_back(0);
    opened->context.reset(alcCreateContext(opened->device.get(), settings.data()));
    if (!opened->context) {
        return nullptr;
    }
    return std::unique_ptr<OpenAlMixer>(new OpenAlMixer(std::move(opened)));
}

OpenAlMixer::OpenAlMixer(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
    alcMakeContextCurrent(connection->context.get());
    // Distance does not change the loudness; only the gain does.
    alDistanceModel(AL_NONE);
    alGenSources(VoiceCount, sources.data());
    for (const ALuint source : sources) {
        // Stereo clips go to the speakers as they are.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

OpenAlMixer::~OpenAlMixer() {
    // Streams go before the sources they play on, and sources before the buffers, because OpenAL
    // will not delete a buffer that a source still holds.
    streams.clear();
    alDeleteSources(VoiceCount, sources.data());
    for (const auto& [clip, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
}

void OpenAlMixer::Start(int voice, const AudioClip& clip, bool loops, VoiceLevel level) {
    // A playing source refuses a new buffer. This also drops the voice's old stream, so that
    // `try_emplace` below can add one.
    Stop(voice);
    alSourcei(sources.at(voice), AL_BUFFER, clip.packed ? 0 : static_cast<ALint>(BufferOf(clip)));
    // A packed clip leaves looping to its stream, as the source would only repeat the queued
    // pieces.
    alSourcei(sources.at(voice), AL_LOOPING, loops && !clip.packed ? AL_TRUE : AL_FALSE);
    if (clip.packed) {
        streams.try_emplace(voice, sources.at(voice), clip, loops);
    }
    SetLevel(voice, level);
    alSourcePlay(sources.at(voice));
}

// The pan must lie within -1 to 1, or the root is not a number. A pan of 0.6 gives the place (0.6,
// 0, -0.8), at distance 1.
void OpenAlMixer::SetLevel(int voice, VoiceLevel level) {
    // Panning is a place on the half circle in front of the listener.
    alSource3f(sources.at(voice), AL_POSITION, level.pan, 0, -std::sqrt(1 - level.pan * level.pan));
    alSourcef(sources.at(voice), AL_GAIN, level.gain);
}

void OpenAlMixer::Stop(int voice) {
    streams.erase(voice);
    alSourceStop(sources.at(voice));
}

void OpenAlMixer::Feed() {
    for (auto& [voice, stream] : streams) {
        stream.Feed();
    }
}

void OpenAlMixer::SetPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(connection->device.get());
    } else {
        alcDeviceResumeSOFT(connection->device.get());
    }
}

// Needs a mixer opened for `Recording`. Each frame holds a left and a right sample, so half a
// second gives `RecordingRate` floats.
std::vector<float> OpenAlMixer::Record(double seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * RecordingRate));
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(connection->device.get(), samples.data(), frames);
    return samples;
}

unsigned OpenAlMixer::BufferOf(const AudioClip& clip) {
    // Keyed by the clip's address, so a clip must stay in place while its buffer is in use; later
    // plays skip the upload.
    const auto [entry, isNew] = buffers.try_emplace(&clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        FillBuffer(entry->second, clip, clip.samples);
    }
    return entry->second;
}

} // namespace tuskhold
