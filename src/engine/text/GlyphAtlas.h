#pragma once

#include "engine/draw/Box2.h"
#include "engine/draw/Texture.h"

#include <unordered_map>

namespace tuskhold {

struct Glyph;

/// The one texture that holds the distance field of every glyph drawn so far in the run.
class GlyphAtlas {
public:
    struct Entry {
        Box2 area; ///< In ems from the glyph's origin.
        Box2 texels;
    };

    GlyphAtlas();

    /// Made on first use.
    const Entry& EntryFor(const Glyph& glyph);
    const Texture& Field() const { return field; }

private:
    glm::ivec2 Reserve(glm::ivec2 size);

    Texture field;
    std::unordered_map<const Glyph*, Entry> entries;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
};

} // namespace tuskhold
