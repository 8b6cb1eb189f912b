/*
 * Keeps a copy of each texture on the graphics device, made on demand and renewed when its
 * revision number changes. The map is keyed by a weak pointer to that number: the pointer tells
 * which texture it is, the number how recent the copy is. `Bind` uploads whenever the copy is
 * stale or too small, and `DropOrphans` clears out entries whose texture is gone. Colour pictures
 * get mip levels and may be stored at half size; other textures have one channel and one level.
 */
#include "platform/gl/GlTextures.h"

#include "engine/draw/Bitmap.h"
#include "engine/draw/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace tuskhold {
namespace {

/// With any more, the sprites of an atlas would run into each other.
constexpr int MipLevels = 3;

bool IsColor(const Texture& texture) {
    return texture.Format() == Texture::eFormat::Color;
}

// At 0.57 pixels a texel, the level is log2(1 / 0.57) = 0.81, less the shader's bias of 0.3 about
// 0.51. Above 0.5 the nearest level is the second, so the first goes unread. Both sides must be
// even for `Halved`: 512 by 256 becomes 256 by 128, but 513 by 256 stays whole.
glm::ivec2 SizeNeeded(const Texture& texture, float pixelsPerTexel) {
    // Up to here the sprite shader, with its bias, reads the second level or a coarser one.
    constexpr float LargestWhenHalved = 0.57F;
    const bool isEven = texture.Size() % 2 == glm::ivec2(0);
    return IsColor(texture) && isEven && pixelsPerTexel <= LargestWhenHalved ? texture.Size() / 2 : texture.Size();
}

/// The mean of every two by two texels.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> texels, glm::ivec2 size) {
    const std::size_t rowBytes = size.x * Bitmap::Channels;
    std::vector<std::uint8_t> halved(texels.size() / 4);
    auto out = halved.begin();
    for (std::size_t row = 0; row < texels.size(); row += 2 * rowBytes) {
        for (std::size_t texel = row; texel < row + rowBytes; texel += 2 * Bitmap::Channels) {
            for (std::size_t left = texel; left < texel + Bitmap::Channels; ++left) {
                // Each channel is averaged by itself, and the added 2 rounds to the nearest: 1, 2,
                // 2 and 2 give 9 / 4 = 2.
                const std::size_t right = left + Bitmap::Channels;
                *out++ = (texels[left] + texels[right] + texels[left + rowBytes] + texels[right + rowBytes] + 2) / 4;
            }
        }
    }
    return halved;
}

} // namespace

GlTextures::Copy::Copy(const Texture& texture, glm::ivec2 extent)
    : name(glGenTextures, glDeleteTextures), size(extent) {
    // The longest chain GL accepts for the size: 256 has nine levels, down to a single texel.
    const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
    // A halved copy lacks the finest level, so it gets one fewer and ends at the same coarsest
    // size: 512, 256, 128 against 256, 128.
    const int levels =
        IsColor(texture) ? std::min(size == texture.Size() ? MipLevels : MipLevels - 1, possibleLevels) : 1;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, IsColor(texture) ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, IsColor(texture) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

bool GlTextures::Holds(const Texture& texture) const {
    const auto found = copies.find(texture.Revision());
    return found != copies.end() && found->second.revision == *texture.Revision();
}

void GlTextures::Upload(const Texture& texture, std::span<const std::uint8_t> texels, float pixelsPerTexel) {
    const glm::ivec2 size = SizeNeeded(texture, pixelsPerTexel);
    // Declared out here because `texels` may point into it until the upload is done.
    std::vector<std::uint8_t> halved;
    if (size != texture.Size()) {
        halved = Halved(texels, texture.Size());
        texels = halved;
    }
    const std::shared_ptr<const unsigned> revision = texture.Revision();
    if (const auto old = copies.find(revision); old != copies.end() && old->second.size != size) {
        // Storage made by `glTexStorage2D` cannot change its size, so the copy has to be made
        // anew. One of the right size is written over.
        copies.erase(old);
    }
    Copy& copy = copies.try_emplace(revision, texture, size).first->second;
    copy.revision = *revision;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Rows are packed tightly, while GL by default expects each to start at a multiple of 4 bytes,
    // which a one-channel row 5 wide would not.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, copy.size.x, copy.size.y, IsColor(texture) ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, texels.data());
    if (IsColor(texture)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlTextures::Bind(const Texture& texture, float pixelsPerTexel) {
    // A copy larger than needed will do. Comparing widths is enough, since both sides are halved
    // together.
    if (!Holds(texture) || copies.at(texture.Revision()).size.x < SizeNeeded(texture, pixelsPerTexel).x) {
        Upload(texture, texture.Texels(), pixelsPerTexel);
    }
    glBindTexture(GL_TEXTURE_2D, copies.at(texture.Revision()).name);
}

void GlTextures::DropOrphans() {
    // The keys do not keep a texture alive, and ordering them by owner still holds after they
    // expire.
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace tuskhold
