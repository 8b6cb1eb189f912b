#pragma once

#include "engine/draw/Bitmap.h"

#include <memory>
#include <span>

namespace tuskhold {

/// Texels that quads are painted with, in rows from the top. The renderer keeps its own copy up to date.
class Texture {
public:
    enum class eFormat {
        Color,        ///< Four bytes a texel, the colours already multiplied by alpha.
        DistanceField ///< One byte a texel: 128 on a glyph's edge, more inside.
    };

    explicit Texture(Bitmap picture);

    /// A distance field with nothing in it yet.
    static Texture BlankField(glm::ivec2 extent);

    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    /// Overwrites a rectangle, which must lie inside, with tightly packed rows.
    void Write(glm::ivec2 topLeft, glm::ivec2 extent, std::span<const std::uint8_t> rows);

    /// Adds blank texels at the right and below. Quads count in texels, so those already drawn stay right.
    void Grow(glm::ivec2 newSize);

    eFormat Format() const { return format; }
    glm::ivec2 Size() const { return size; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }

    /// Counts the changes. It stands for this texture in a renderer, which learns from it when the texture is gone.
    std::shared_ptr<const unsigned> Revision() const { return revision; }

private:
    Texture(eFormat kind, glm::ivec2 extent, std::vector<std::uint8_t> texels);
    std::size_t TexelBytes() const;

    eFormat format;
    glm::ivec2 size;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<unsigned> revision = std::make_shared<unsigned>(0);
};

} // namespace tuskhold
