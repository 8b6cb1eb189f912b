/*
 * Packs glyph fields into one texture, side by side on shelves, and remembers where each went.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"

#include <algorithm>
#include <utility>

namespace tuskhold {
namespace {

constexpr glm::ivec2 FirstSize{2048, 256};

} // namespace

GlyphAtlas::GlyphAtlas() : field(Texture::BlankField(FirstSize)) {}

const GlyphAtlas::Entry& GlyphAtlas::EntryFor(const Glyph& glyph) {
    // The key is the glyph's address, so a glyph must stay where it is while the atlas lives.
    const auto [entry, isNew] = entries.try_emplace(&glyph);
    if (isNew) {
        const DistanceField made = DistanceField::Of(glyph);
        const glm::ivec2 place = Reserve(made.size);
        field.Write(place, made.size, made.texels);
        entry->second.area = {Vec2(made.corner) / DistanceField::TexelsPerEm,
                              Vec2(made.corner + made.size) / DistanceField::TexelsPerEm};
        entry->second.texels = {place, place + made.size};
    }
    return entry->second;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // Fields fade to nothing at their rims, so they may touch.
    if (cursor.x + size.x > field.Size().x) {
        // The next shelf starts past the tallest field of this one: 80 on the shelf at y 0 gives
        // (0, 80).
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    }
    while (cursor.y + size.y > field.Size().y) {
        // Only the height grows, so places given out before stay right.
        field.Grow({field.Size().x, field.Size().y + FirstSize.y});
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace tuskhold
