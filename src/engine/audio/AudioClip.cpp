/*
 * Loads a sound either as unpacked samples or as its packed bytes with a frame count, depending on
 * its length, and derives its duration from whichever it holds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Error.h"

namespace tuskhold {

AudioClip AudioClip::Load(AssetStore& store, const std::string& address) {
    constexpr std::size_t LongestUnpackedSeconds = 10;
    const std::string bytes = store.ReadFile(address);
    AudioDecoder decoder(bytes, address);
    AudioClip clip{std::filesystem::path(address).stem(), decoder.SampleRate(), decoder.Channels(), {}};
    // At 44100 Hz the limit is 441000 frames: exactly that many are unpacked, one more stays
    // packed.
    if (decoder.Frames() > LongestUnpackedSeconds * clip.sampleRate) {
        clip.packed = Packed{bytes, decoder.Frames()};
        return clip;
    }
    clip.samples = decoder.Read(decoder.Frames());
    if (clip.samples.empty()) {
        throw Error("{}: holds no sound", address);
    }
    return clip;
}

double AudioClip::Seconds() const {
    // Samples are interleaved, so 88200 of them in stereo are 44100 frames, or one second at 44100
    // Hz.
    return static_cast<double>(packed ? packed->frames : samples.size() / channels) / sampleRate;
}

} // namespace tuskhold
