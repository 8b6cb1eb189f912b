/*
 * Holds a picture as its packed file, decoded at each request, and a distance field as plain bytes
 * that can be written and grown. Both ways of changing a field end in `Write`, which raises the
 * revision once the bytes are in place.
 */
#include "engine/draw/Texture.h"

#include "engine/core/Error.h"
#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <utility>

namespace tuskhold {
namespace {

/// Multiplied by alpha, the colour of a clear texel cannot seep into its neighbours when they are filtered.
std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> bytes) {
    constexpr int Opaque = 255;
    for (std::uint8_t *texel = bytes.data(), *end = texel + bytes.size(); texel != end; texel += Bitmap::Channels) {
        const int alpha = texel[3];
        for (int channel = 0; alpha != Opaque && channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where
            // plain division would give 100.
            texel[channel] = static_cast<std::uint8_t>((texel[channel] * alpha + Opaque / 2) / Opaque);
        }
    }
    return bytes;
}

} // namespace

Texture Texture::FromPng(std::string file, std::string name) {
    Texture texture(eFormat::Color, Bitmap::SizeOf(file, name));
    texture.png = std::move(file);
    texture.pngName = std::move(name);
    return texture;
}

Texture Texture::BlankField(glm::ivec2 extent) {
    Texture texture(eFormat::DistanceField, extent);
    texture.field.resize(extent.x * extent.y);
    return texture;
}

void Texture::Write(glm::ivec2 topLeft, glm::ivec2 extent, std::span<const std::uint8_t> rows) {
    const glm::ivec2 end = topLeft + extent;
    const bool isInside = topLeft.x >= 0 && topLeft.y >= 0 && end.x <= size.x && end.y <= size.y;
    // Checked before anything is copied, so a refused write leaves the field and its revision as
    // they were.
    if (format != eFormat::DistanceField || !isInside || std::ssize(rows) < extent.x * extent.y) {
        throw Error("{}x{} texels do not fit at {},{} of a distance field", extent.x, extent.y, topLeft.x, topLeft.y);
    }
    for (int row = 0; row < extent.y; ++row) {
        std::copy_n(rows.data() + row * extent.x, extent.x, field.data() + (topLeft.y + row) * size.x + topLeft.x);
    }
    ++*revision;
}

void Texture::Grow(glm::ivec2 newSize) {
    // Each side keeps the larger value, so 4x4 grown to 8x2 becomes 8x4. The new size must be set
    // before `Write`, which takes its row width from it.
    const glm::ivec2 oldSize = std::exchange(size, glm::max(size, newSize));
    const auto oldField = std::exchange(field, std::vector<std::uint8_t>(size.x * size.y));
    Write({0, 0}, oldSize, oldField);
}

std::vector<std::uint8_t> Texture::Texels() const {
    if (format == eFormat::DistanceField) {
        return field;
    }
    return Premultiplied(Bitmap::Decode(png, pngName).bytes);
}

} // namespace tuskhold
