#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tuskhold {

class AssetStore;

/// A WAV or MP3 file. A short one is unpacked whole; a long one stays packed, for the mixer to unpack as it plays.
struct AudioClip {
    struct Packed {
        std::string bytes;
        std::size_t frames = 0;
    };

    static AudioClip Load(AssetStore& store, const std::string& address);

    double Seconds() const;

    std::string name; ///< The file's, without folder or extension.
    int sampleRate = 1;
    int channels = 1;
    std::vector<std::int16_t> samples; ///< Interleaved; none when it is packed.
    std::optional<Packed> packed{};
};

} // namespace tuskhold
