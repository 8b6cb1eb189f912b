#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tuskhold {

/// Pixels as a picture file holds them: red, green, blue and straight alpha, in rows from the top.
struct Bitmap {
    static constexpr int Channels = 4;

    /// Reads the bytes of a PNG file. Throws an `Error` that begins with `name`.
    static Bitmap Decode(std::string_view bytes, const std::string& name);

    /// Likewise, but reads no more than the size.
    static glm::ivec2 SizeOf(std::string_view bytes, const std::string& name);

    /// Throws an `Error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// The pixel `x` from the left and `y` from the top.
    glm::u8vec4 At(int x, int y) const;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> bytes;
};

} // namespace tuskhold
