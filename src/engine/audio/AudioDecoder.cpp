/*
 * Lets libsndfile read a sound from memory through callbacks and converts its floats to 16-bit
 * samples. The constructor opens the sound, which fills in the format that the getters report.
 * `Read` then goes on from where the previous call ended.
 */
#include "engine/audio/AudioDecoder.h"

#include "engine/core/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tuskhold {
namespace {

/// Bytes in memory, read as the decoder reads a file.
struct MemoryFile {
    static sf_count_t Length(void* file) { return std::ssize(static_cast<MemoryFile*>(file)->bytes); }
    static sf_count_t Tell(void* file) { return static_cast<MemoryFile*>(file)->position; }

    // The position is kept within 0 and the length, so `Read` never finds a negative remainder. In
    // 100 bytes, -10 from the end gives 90.
    static sf_count_t Seek(sf_count_t offset, int from, void* file) {
        const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(file) : Length(file);
        return static_cast<MemoryFile*>(file)->position = std::clamp<sf_count_t>(origin + offset, 0, Length(file));
    }

    static sf_count_t Read(void* out, sf_count_t wanted, void* file) {
        // Near the end only the rest is copied: at position 90 of 100, a request for 32 gives 10.
        const sf_count_t count = std::min(wanted, Length(file) - Tell(file));
        std::memcpy(out, static_cast<MemoryFile*>(file)->bytes.data() + Tell(file), count);
        Seek(count, SEEK_CUR, file);
        return count;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

/// A lossy file may overshoot full scale, which the decoder's own conversion would wrap into a click.
std::int16_t ToSample(float value) {
    // 1.0 would become 32768, one more than the type holds, and is cut to 32767; -1.0 fits exactly
    // as -32768.
    return static_cast<std::int16_t>(std::clamp(value * 32768, -32768.0F, 32767.0F));
}

} // namespace

// The library keeps pointers into this struct, so it lives on the heap and does not move. The
// handle is declared last and therefore closed first, while the memory it reads through still
// exists.
struct AudioDecoder::File {
    MemoryFile memory;
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO format{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};
};

AudioDecoder::AudioDecoder(std::string_view bytes, const std::string& name) : file(std::make_unique<File>()) {
    file->memory.bytes = bytes;
    file->handle.reset(sf_open_virtual(&file->access, SFM_READ, &file->format, &file->memory));
    if (!file->handle || Channels() > 2) {
        throw Error("{}: not a mono or stereo sound file", name);
    }
}

// Defined here because `unique_ptr` needs the complete `File` to delete it.
AudioDecoder::~AudioDecoder() = default;

int AudioDecoder::SampleRate() const {
    return file->format.samplerate;
}

int AudioDecoder::Channels() const {
    return file->format.channels;
}

std::size_t AudioDecoder::Frames() const {
    return file->format.frames;
}

std::vector<std::int16_t> AudioDecoder::Read(std::size_t frames) {
    std::vector<float> values(frames * Channels());
    // The library counts single values here, not frames: 1000 stereo frames are 2000 values. It
    // returns fewer at the end, and the rest of the buffer is cut off.
    values.resize(sf_read_float(file->handle.get(), values.data(), std::ssize(values)));
    std::vector<std::int16_t> samples(values.size());
    std::ranges::transform(values, samples.begin(), ToSample);
    return samples;
}

} // namespace tuskhold
