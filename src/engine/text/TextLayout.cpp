/*
 * Sets marked-up text into a box: which glyph goes where, in what colour and at what size. Parse
 * turns the markup into characters with glyph and colour, and MarkBreaks notes where a line may
 * end. Of then breaks lines at ever smaller sizes until they fit or the least size is reached, and
 * places the letters from the top line down. Line widths are in ems, so the same characters serve
 * for every size.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Typeface.h"

#include <linebreak.h>

#include <algorithm>
#include <bit>
#include <span>

namespace tuskhold {
namespace {

/// How far above the baseline, in ems, capitals, digits and ideographs have their middle.
constexpr float Middle = 0.37F;
constexpr float ShrinkStep = 0.96F;

/// In ems; lets a text fit the box that was measured from it.
constexpr float Slack = 1e-3F;

struct Character {
    bool IsBlank() const { return glyph == nullptr || glyph->edges.empty(); }
    float Advance() const { return glyph == nullptr ? 0 : glyph->advance; }

    char32_t code = 0;
    std::optional<Color> color;
    const Glyph* glyph = nullptr;
    bool mayEndLine = false;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0; ///< In ems, without the blanks at its end.
    bool splitsWord = false;
};

/// Takes one character off the front of UTF-8.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Invalid = U'\uFFFD';
    const auto lead = static_cast<unsigned char>(text.front());
    // 0 for ASCII, 2 to 4 for a lead byte. A stray byte or the lead of a cut-off sequence is
    // dropped alone and gives one Invalid, so each call takes a byte at least.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : Invalid;
    }
    // 0xC3 0xA9 has length 2: 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        code = code << 6U | (static_cast<unsigned char>(next) & 0x3FU);
    }
    text.remove_prefix(length);
    return code;
}

/// Takes a colour tag off the front, if a sound one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
    constexpr std::string_view Open = "<color=#";
    constexpr std::string_view Close = "</color>";
    // A close without an open, like an open with a bad colour, is no tag: it stays in the text as
    // plain characters.
    if (text.starts_with(Close) && !openColors.empty()) {
        openColors.pop_back();
        text.remove_prefix(Close.size());
        return true;
    }
    const std::size_t end = text.starts_with(Open) ? text.find('>') : std::string_view::npos;
    const auto color =
        end == std::string_view::npos ? std::nullopt : Color::FromHex(text.substr(Open.size(), end - Open.size()));
    if (color) {
        openColors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

std::vector<Character> Parse(std::string_view markup, const Typeface& face) {
    std::vector<Character> characters;
    std::vector<Color> openColors;
    while (!markup.empty()) {
        if (!TakeTag(markup, openColors)) {
            const char32_t code = TakeCharacter(markup);
            characters.push_back(
                {code, openColors.empty() ? std::nullopt : std::optional(openColors.back()), face.Find(code)});
        }
    }
    return characters;
}

void MarkBreaks(std::vector<Character>& characters) {
    [[maybe_unused]] static const bool isLibraryReady = (init_linebreak(), true);
    std::vector<utf32_t> codes(characters.size());
    std::ranges::transform(characters, codes.begin(), &Character::code);
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // Only optional breaks count here; NextLine ends lines at line feeds by itself, also when
        // the text does not wrap.
        characters[index].mayEndLine = breaks[index] == LINEBREAK_ALLOWBREAK;
    }
}

/// The longest line from `begin` that keeps within `room` ems; it has one character at least.
Line NextLine(const std::vector<Character>& characters, std::size_t begin, float room) {
    Line line{begin, begin};
    std::optional<Line> upToLastBreak;
    float pen = 0;
    while (line.end < characters.size()) {
        const Character& character = characters[line.end];
        pen += character.Advance();
        if (!character.IsBlank()) {
            // Blanks may hang over the edge. Only a visible character ends the line, and never its
            // first, or BreakLines would not move on.
            if (pen > room + Slack && line.end > begin) {
                line.splitsWord = true;
                // With room for 5 and one em a character, "aaa bbb" overflows at the second b and
                // goes back to the break after the blank: width 3, no split word. Without such a
                // break the word is cut here.
                return upToLastBreak.value_or(line);
            }
            line.width = pen;
        }
        ++line.end;
        if (character.code == U'\n') {
            break;
        }
        if (character.mayEndLine) {
            upToLastBreak = line;
        }
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Character>& characters, float room) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
        lines.push_back(NextLine(characters, begin, room));
    }
    return lines;
}

/// In ems.
Vec2 ExtentOf(const std::vector<Line>& lines, float lineSpacing) {
    if (lines.empty()) {
        return Vec2(0);
    }
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + static_cast<float>(lines.size() - 1) * lineSpacing};
}

} // namespace

TextLayout TextLayout::Of(std::string_view markup, const Typeface& face, const TextFormat& format, Vec2 box) {
    std::vector<Character> characters = Parse(markup, face);
    if (format.wraps && !characters.empty()) {
        MarkBreaks(characters);
    }

    TextLayout layout;
    std::vector<Line> lines;
    // From 40 it goes to 38.4, then 36.86 and so on. The max makes the last try exactly minSize,
    // which ends the loop even if the text still overflows.
    for (layout.size = format.size;; layout.size = std::max(layout.size * ShrinkStep, format.minSize)) {
        const Vec2 room = box / layout.size;
        lines = BreakLines(characters, format.wraps ? room.x : Unbounded);
        const Vec2 extent = ExtentOf(lines, format.lineSpacing);
        layout.extent = extent * layout.size;
        layout.overflows = extent.x > room.x + Slack || extent.y > room.y + Slack;
        if (layout.size <= format.minSize || !(layout.overflows || std::ranges::any_of(lines, &Line::splitsWord))) {
            break;
        }
    }
    layout.lineCount = static_cast<int>(lines.size());

    const Vec2 share = ShareOf(format.align);
    // y goes up, and the first line's middle lies half an em below the text's top. In a box 100
    // high, one line of size 40 at a share of 0.5 gives 30 + 40 - 34.8 = 35.2, so capitals have
    // their middle at 35.2 + 14.8 = 50.
    Vec2 pen(0, (box.y - layout.extent.y) * share.y + layout.extent.y - (0.5F + Middle) * layout.size);
    for (const Line& line : lines) {
        pen.x = (box.x - line.width * layout.size) * share.x;
        for (const Character& character : std::span(characters).subspan(line.begin, line.end - line.begin)) {
            if (!character.IsBlank()) {
                layout.letters.push_back({character.glyph, pen, character.color});
            } else if (character.glyph == nullptr && character.code >= U' ') {
                // Control characters such as line feeds are not reported.
                layout.missing += character.code;
            }
            pen.x += character.Advance() * layout.size;
        }
        pen.y -= format.lineSpacing * layout.size;
    }
    return layout;
}

} // namespace tuskhold
