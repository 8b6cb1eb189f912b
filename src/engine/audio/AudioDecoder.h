#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tuskhold {

/// Unpacks a WAV or MP3 file that lies in memory, a stretch at a time.
class AudioDecoder {
public:
    /// The bytes must outlive it. Throws an `Error` that begins with `name` unless they are a mono or stereo sound.
    AudioDecoder(std::string_view bytes, const std::string& name);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    int SampleRate() const;
    int Channels() const;

    /// The length of the whole sound, in samples of one channel.
    std::size_t Frames() const;

    /// The next frames, interleaved: fewer than were asked for at the end, and none after it.
    std::vector<std::int16_t> Read(std::size_t frames);

private:
    struct File;

    std::unique_ptr<File> file;
};

} // namespace tuskhold
