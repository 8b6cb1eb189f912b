#pragma once

#include "engine/core/Math.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace tuskhold {

class AssetStore;

/// A character's shape in ems, with y up from the baseline.
struct Glyph {
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    float advance = 0;
    Vec2 min{0};
    Vec2 max{0};
    std::vector<Edge> edges; ///< Closed contours, with their curves flattened. A space has none.
};

/// A font file as an asset.
class Typeface {
public:
    static Typeface Load(AssetStore& store, const std::string& address);

    /// Null for a character that it lacks.
    const Glyph* Find(char32_t character) const;
    const std::unordered_map<char32_t, Glyph>& Glyphs() const { return glyphs; }

private:
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace tuskhold
