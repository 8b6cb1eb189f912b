#include "engine/draw/Texture.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace tuskhold {

Texture::Texture(eFormat kind, glm::ivec2 extent, std::vector<std::uint8_t> texels)
    : format(kind), size(extent), bytes(std::move(texels)) {}

Texture::Texture(Bitmap picture) : Texture(eFormat::Color, picture.size, std::move(picture.bytes)) {
    // Multiplied by alpha, the colour of a clear texel cannot seep into its neighbours when they are filtered.
    constexpr int Opaque = 255;
    for (std::uint8_t *texel = bytes.data(), *end = texel + bytes.size(); texel != end; texel += Bitmap::Channels) {
        const int alpha = texel[3];
        for (int channel = 0; alpha != Opaque && channel < 3; ++channel) {
            texel[channel] = static_cast<std::uint8_t>((texel[channel] * alpha + Opaque / 2) / Opaque);
        }
    }
}

Texture Texture::BlankField(glm::ivec2 extent) {
    return {eFormat::DistanceField, extent, std::vector<std::uint8_t>(extent.x * extent.y)};
}

void Texture::Write(glm::ivec2 topLeft, glm::ivec2 extent, std::span<const std::uint8_t> rows) {
    const std::size_t rowBytes = extent.x * TexelBytes();
    const glm::ivec2 end = topLeft + extent;
    if (topLeft.x < 0 || topLeft.y < 0 || end.x > size.x || end.y > size.y || rows.size() < rowBytes * extent.y) {
        throw Error("{}x{} texels do not fit at {},{} of a texture", extent.x, extent.y, topLeft.x, topLeft.y);
    }
    for (int row = 0; row < extent.y; ++row) {
        const std::size_t start = ((topLeft.y + row) * size.x + topLeft.x) * TexelBytes();
        std::copy_n(rows.data() + row * rowBytes, rowBytes, bytes.data() + start);
    }
    ++*revision;
}

void Texture::Grow(glm::ivec2 newSize) {
    const glm::ivec2 oldSize = std::exchange(size, glm::max(size, newSize));
    const auto oldBytes = std::exchange(bytes, std::vector<std::uint8_t>(size.x * size.y * TexelBytes()));
    Write({0, 0}, oldSize, oldBytes);
}

std::size_t Texture::TexelBytes() const {
    return format == eFormat::Color ? Bitmap::Channels : 1;
}

} // namespace tuskhold
