#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tuskhold {

/// Texels that quads are painted with, in rows from the top. The renderer keeps its own copy up to date.
class Texture {
public:
    enum class eFormat {
        Color,        ///< Four bytes a texel, the colours already multiplied by alpha.
        DistanceField ///< One byte a texel: 128 on a glyph's edge, more inside.
    };

    /// Keeps the file packed: the renderer's copy is then the only large one, and a run without a screen makes none.
    /// Throws an `Error` that begins with `name` when it is no picture.
    static Texture FromPng(std::string file, std::string name);

    /// A distance field with nothing in it yet.
    static Texture BlankField(glm::ivec2 extent);

    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    /// Overwrites a rectangle of a distance field, which must lie inside, with tightly packed rows.
    void Write(glm::ivec2 topLeft, glm::ivec2 extent, std::span<const std::uint8_t> rows);

    /// Adds blank texels at the right of a distance field and below it. Quads count in texels, so they stay right.
    void Grow(glm::ivec2 newSize);

    eFormat Format() const { return format; }
    glm::ivec2 Size() const { return size; }

    /// A picture is unpacked at each call, which is slow, and safe on any thread.
    std::vector<std::uint8_t> Texels() const;

    /// Counts the changes. It stands for this texture in a renderer, which learns from it when the texture is gone.
    std::shared_ptr<const unsigned> Revision() const { return revision; }

private:
    Texture(eFormat kind, glm::ivec2 extent) : format(kind), size(extent) {}

    eFormat format;
    glm::ivec2 size;
    std::string png;
    std::string pngName;
    std::vector<std::uint8_t> field;
    std::shared_ptr<unsigned> revision = std::make_shared<unsigned>(0);
};

} // namespace tuskhold
