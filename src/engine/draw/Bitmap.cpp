/*
 * Converts between encoded pictures and rows of four-byte pixels by way of stb_image. Decode and
 * SizeOf share the same way of failing, while SavePng and At rely on `bytes` holding exactly
 * size.x * size.y * Channels bytes.
 */
#include "engine/draw/Bitmap.h"

#include "engine/core/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace tuskhold {
namespace {

const stbi_uc* Start(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

[[noreturn]] void FailToRead(const std::string& name) {
    // stb_image keeps only its latest reason, so this must run before another call to it.
    throw Error("{}: not a picture ({})", name, stbi_failure_reason());
}

} // namespace

Bitmap Bitmap::Decode(std::string_view bytes, const std::string& name) {
    glm::ivec2 size{0};
    // Asking for `Channels` makes stb_image add an opaque alpha where the file has none. The
    // pointer frees its buffer even if copying it below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, Channels),
        &stbi_image_free);
    if (!pixels) {
        FailToRead(name);
    }
    return {size, {pixels.get(), pixels.get() + size.x * size.y * Channels}};
}

glm::ivec2 Bitmap::SizeOf(std::string_view bytes, const std::string& name) {
    glm::ivec2 size{0};
    if (stbi_info_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr) == 0) {
        FailToRead(name);
    }
    return size;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), size.x, size.y, Channels, bytes.data(), size.x * Channels) == 0) {
        throw Error("cannot write {}", file.string());
    }
}

glm::u8vec4 Bitmap::At(int x, int y) const {
    // At (1, 2) in a picture 4 wide, the pixel starts at byte (2 * 4 + 1) * 4 = 36. `x` must be
    // below the width, because `at` checks only against the whole buffer.
    const std::uint8_t* pixel = &bytes.at((y * size.x + x) * Channels);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

} // namespace tuskhold
