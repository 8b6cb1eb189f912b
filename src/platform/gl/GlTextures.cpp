#include "platform/gl/GlTextures.h"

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

} // namespace

GlTextures::Copy::Copy(const Texture& texture) : name(glGenTextures, glDeleteTextures), size(texture.Size()) {
    const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
    const int levels = IsColor(texture) ? std::min(MipLevels, possibleLevels) : 1;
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

void GlTextures::Upload(const Texture& texture, std::span<const std::uint8_t> texels) {
    const std::shared_ptr<const unsigned> revision = texture.Revision();
    if (const auto old = copies.find(revision); old != copies.end() && old->second.size != texture.Size()) {
        copies.erase(old);
    }
    Copy& copy = copies.try_emplace(revision, texture).first->second;
    copy.revision = *revision;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, copy.size.x, copy.size.y, IsColor(texture) ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, texels.data());
    if (IsColor(texture)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlTextures::Bind(const Texture& texture) {
    if (!Holds(texture)) {
        Upload(texture, texture.Texels());
    }
    glBindTexture(GL_TEXTURE_2D, copies.at(texture.Revision()).name);
}

void GlTextures::DropOrphans() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace tuskhold
