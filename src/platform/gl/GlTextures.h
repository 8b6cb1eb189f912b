#pragma once

#include "platform/gl/GlObjects.h"

#include <cstdint>
#include <map>
#include <memory>

namespace tuskhold {

class Texture;

/// The graphics device's copies of textures. A picture is kept at half its size for as long as it is drawn so small
/// that its finest level would never be read, which in a small window saves three quarters of its memory.
class GlTextures {
public:
    /// Whether there is a copy that is up to date.
    bool Holds(const Texture& texture) const;
    void Upload(const Texture& texture, std::span<const std::uint8_t> texels, float pixelsPerTexel);

    /// Brings the copy up to date first, and to a size that is enough.
    void Bind(const Texture& texture, float pixelsPerTexel);

    /// Frees the copies of textures that no longer exist.
    void DropOrphans();

private:
    struct Copy {
        /// Sets the storage aside, and leaves it bound.
        Copy(const Texture& texture, glm::ivec2 extent);

        GlName name;
        glm::ivec2 size;
        unsigned revision = 0;
    };

    std::map<std::weak_ptr<const unsigned>, Copy, std::owner_less<>> copies;
};

} // namespace tuskhold
