#pragma once

#include "platform/gl/GlObjects.h"

#include <cstdint>
#include <map>
#include <memory>

namespace tuskhold {

class Texture;

/// The graphics device's copies of textures.
class GlTextures {
public:
    /// Whether there is a copy that is up to date.
    bool Holds(const Texture& texture) const;
    void Upload(const Texture& texture, std::span<const std::uint8_t> texels);

    /// Brings the copy up to date first.
    void Bind(const Texture& texture);

    /// Frees the copies of textures that no longer exist.
    void DropOrphans();

private:
    struct Copy {
        /// Sets the storage aside, and leaves it bound.
        explicit Copy(const Texture& texture);

        GlName name;
        glm::ivec2 size;
        unsigned revision = 0;
    };

    std::map<std::weak_ptr<const unsigned>, Copy, std::owner_less<>> copies;
};

} // namespace tuskhold
