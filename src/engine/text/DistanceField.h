#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace tuskhold {

struct Glyph;

/// A glyph as distances to its outline: 128 on it, 255 at `Spread` inside and 0 at `Spread` outside.
struct DistanceField {
    static constexpr float TexelsPerEm = 56;
    static constexpr int Spread = 12;

    static DistanceField Of(const Glyph& glyph);

    glm::ivec2 corner{0}; ///< The lower left one, in texels from the glyph's origin.
    glm::ivec2 size{0};
    std::vector<std::uint8_t> texels; ///< In rows from the top.
};

} // namespace tuskhold
