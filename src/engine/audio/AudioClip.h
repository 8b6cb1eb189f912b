#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tuskhold {

class AssetStore;

/// A WAV or MP3 file, decoded whole.
struct AudioClip {
    static AudioClip Load(AssetStore& store, const std::string& address);

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

    std::string name; ///< The file's, without folder or extension.
    int sampleRate = 1;
    int channels = 1;
    std::vector<std::int16_t> samples; ///< Interleaved.
};

} // namespace tuskhold
