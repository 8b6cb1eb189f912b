#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace tuskhold {
namespace {

/// Bytes in memory, read as the decoder reads a file.
struct MemoryFile {
    static sf_count_t Length(void* file) { return std::ssize(static_cast<MemoryFile*>(file)->bytes); }
    static sf_count_t Tell(void* file) { return static_cast<MemoryFile*>(file)->position; }

    static sf_count_t Seek(sf_count_t offset, int from, void* file) {
        const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(file) : Length(file);
        return static_cast<MemoryFile*>(file)->position = std::clamp<sf_count_t>(origin + offset, 0, Length(file));
    }

    static sf_count_t Read(void* out, sf_count_t wanted, void* file) {
        const sf_count_t count = std::min(wanted, Length(file) - Tell(file));
        std::memcpy(out, static_cast<MemoryFile*>(file)->bytes.data() + Tell(file), count);
        Seek(count, SEEK_CUR, file);
        return count;
    }

    std::string bytes;
    sf_count_t position = 0;
};

/// A lossy file may overshoot full scale, which the decoder's own conversion would wrap into a click.
std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::clamp(value * 32768, -32768.0F, 32767.0F));
}

} // namespace

AudioClip AudioClip::Load(AssetStore& store, const std::string& address) {
    MemoryFile file{store.ReadFile(address)};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> decoder(sf_open_virtual(&access, SFM_READ, &format, &file),
                                                              sf_close);
    if (!decoder || format.channels > 2) {
        throw Error("{}: not a mono or stereo sound file", address);
    }

    AudioClip clip{std::filesystem::path(address).stem(), format.samplerate, format.channels, {}};
    std::array<float, 8192> block{};
    while (const sf_count_t count = sf_read_float(decoder.get(), block.data(), std::ssize(block))) {
        const std::size_t start = clip.samples.size();
        clip.samples.resize(start + count);
        std::transform(block.data(), block.data() + count, clip.samples.data() + start, ToSample);
    }
    if (clip.samples.empty()) {
        throw Error("{}: holds no sound", address);
    }
    clip.samples.shrink_to_fit();
    return clip;
}

} // namespace tuskhold
