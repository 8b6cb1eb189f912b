/*
 * Holds a text with its looks and paints it glyph by glyph. Layout keeps its last result and sets
 * the text anew when the box or language differs or a setter has dropped it. Paint takes that
 * layout, fetches each letter's field from the glyph atlas and hands the draw list up to three
 * coats of quads: shadow, outline, letters.
 */
#include "engine/text/TextBlock.h"

#include "engine/Application.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace tuskhold {
namespace {

constexpr float SmallestShare = 0.6F;

/// In ems. The rest of the field's spread is needed for a smooth edge.
constexpr float WidestOutline = 0.16F;

} // namespace

void TextBlock::Declare(Fields& fields) {
    fields.Optional("text", content);
    fields.Optional("font", font);
    fields.Optional("size", format.size);
    // The size must be read first: 40 gives a least size of 24, which stands unless the fields
    // name another.
    format.minSize = format.size * SmallestShare;
    fields.Optional("minSize", format.minSize);
    if (format.size <= 0 || format.minSize <= 0) {
        fields.Fail("size", "sizes must be above 0");
    }
    fields.Optional("align", format.align);
    fields.Optional("wrap", format.wraps);
    fields.Optional("lineSpacing", format.lineSpacing);
    fields.Optional("outline", outline);
    fields.Optional("outlineWidth", outlineWidth);
    fields.Optional("shadow", shadow);
    fields.Optional("shadowOffset", shadowOffset);
}

bool TextBlock::SetText(std::string_view markup) {
    // The same text keeps its layout.
    if (markup == content) {
        return false;
    }
    content = markup;
    layout.reset();
    return true;
}

void TextBlock::SetFont(std::string_view name) {
    font = name;
    layout.reset();
}

const TextLayout& TextBlock::Layout(Vec2 box) {
    const auto& fonts = App().Get<Fonts>();
    if (!layout || box != layoutBox || fonts.Language() != layoutLanguage) {
        layout = TextLayout::Of(content, fonts.Face(font), format, box);
        layoutBox = box;
        layoutLanguage = fonts.Language();
    }
    return *layout;
}

void TextBlock::Paint(DrawList& list, const Mat4& toScreen, const Box2& box, const Color& color, const Color& tint) {
    if (content.empty() || color.a * tint.a <= 0) {
        return;
    }
    const TextLayout& set = Layout(box.Size());
    auto& atlas = App().Get<GlyphAtlas>();

    // A coat with a colour of its own still fades with each letter.
    const auto paintCoat = [&](const Color* coat, float grow, Vec2 shift) {
        const GlyphEdge edge{DistanceField::Spread, grow * DistanceField::TexelsPerEm};
        for (const TextLayout::Letter& letter : set.letters) {
            // A letter at alpha 0.5 under a colour at 0.8 comes to 0.4, and a shadow at 0.5 behind
            // it to 0.2.
            const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            const Color paint = (coat == nullptr ? own : coat->WithAlpha(coat->a * own.a)) * tint;
            if (paint.a > 0) {
                const GlyphAtlas::Entry& entry = atlas.EntryFor(*letter.glyph);
                // Ems become box units by the size the layout settled on, which may be less than
                // the one asked for.
                const Vec2 origin = box.min + letter.origin + shift * set.size;
                const Box2 area{origin + entry.area.min * set.size, origin + entry.area.max * set.size};
                list.PaintGlyph(atlas.Field(), Quad::Of(toScreen, area, entry.texels, paint), edge);
            }
        }
    };
    // At most 0.16 * 56 = 8.96 of the 12 texels of spread. The shadow grows by the same width, so
    // that it matches the outlined shape.
    const float grow = outline.a > 0 ? std::min(outlineWidth, WidestOutline) : 0;
    if (shadow.a > 0) {
        paintCoat(&shadow, grow, shadowOffset);
    }
    if (outline.a > 0) {
        paintCoat(&outline, grow, Vec2(0));
    }
    paintCoat(nullptr, 0, Vec2(0));
}

} // namespace tuskhold
