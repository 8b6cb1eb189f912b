#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Align.h"

#include <optional>
#include <string>
#include <vector>

namespace tuskhold {

struct Glyph;
class Typeface;

/// How a text is fitted to its box.
struct TextFormat {
    float size = 36; ///< Of an em.
    float minSize = 36;
    float lineSpacing = 1.25F; ///< In ems.
    eAlign align = eAlign::Center;
    bool wraps = false;
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    struct Letter {
        const Glyph* glyph;
        Vec2 origin;                ///< From the box's lower left corner.
        std::optional<Color> color; ///< From the markup.
    };

    /// A length for a box that sets no limit.
    static constexpr float Unbounded = 1e6F;

    /// Takes the largest size that fits without splitting a word, or else the smallest allowed.
    static TextLayout Of(std::string_view markup, const Typeface& face, const TextFormat& format, Vec2 box);

    std::vector<Letter> letters;
    int lineCount = 0;
    float size = 0;
    Vec2 extent{0};
    bool overflows = false;
    std::u32string missing; ///< The characters that the face lacks, which are left out.
};

} // namespace tuskhold
