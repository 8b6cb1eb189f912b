/*
 * Checks how text is laid out into lines, sizes and coloured letters, and how a glyph's distance
 * field is computed. The layout tests pass a text, a typeface, a format and a box to
 * TextLayout::Of and read the letters, size and overflow flag of the result. Spaces yield no
 * letter, so the expected counts are of visible glyphs. The distance field is compared with a
 * slow, direct measurement against the glyph's edges.
 */
#include "engine/assets/AssetStore.h"
#include "engine/text/DistanceField.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test {
protected:
    /// How many letters stand on each line.
    static std::vector<int> LineLengths(const TextLayout& layout) {
        // Letters are grouped by their exact height, so those of one line must share the very same
        // y. With y pointing up, descending order puts the top line first.
        std::map<float, int, std::greater<>> byHeight;
        for (const TextLayout::Letter& letter : layout.letters) {
            ++byHeight[letter.origin.y];
        }
        std::vector<int> lengths;
        lengths.reserve(byHeight.size());
        for (const auto& [height, count] : byHeight) {
            lengths.push_back(count);
        }
        return lengths;
    }

    AssetStore store{{ProjectFolder() / "assets"}};
    const Typeface& latin = store.Load<Typeface>("Font/English.otf");
    const Typeface& japanese = store.Load<Typeface>("Font/Japanese.otf");
    // With minSize equal to size nothing can shrink, so a text that doesn't fit has to wrap or
    // overflow.
    const TextFormat wrapping{.size = 10, .minSize = 10, .wraps = true};
};

TEST_F(TextTest, LinesBreakBetweenWordsAndAtLineFeeds) {
    EXPECT_THAT(LineLengths(TextLayout::Of("000 000 0000\n0", latin, wrapping, {50, 100})), ElementsAre(6, 4, 1));

    // A single word wider than the box is split, and two lines of size 10 don't fit into a height
    // of 15.
    const TextLayout tooLong = TextLayout::Of("0000000000", latin, wrapping, {50, 15});
    EXPECT_EQ(tooLong.lineCount, 2);
    EXPECT_TRUE(tooLong.overflows);
}

TEST_F(TextTest, JapaneseBreaksAnywhereButBeforeAFullStop) {
    // Three letters fit on a line. The second line gives up its third so that the full stop
    // doesn't open the next: 3, then 2, then the moved letter, the stop and the last one.
    const TextLayout layout = TextLayout::Of("のののののの。の", japanese, wrapping, {30, 100});
    EXPECT_THAT(LineLengths(layout), ElementsAre(3, 2, 3));
}

TEST_F(TextTest, ItShrinksOnlyAsFarAsItMustAndMay) {
    TextFormat format{.size = 40, .minSize = 20};
    const float width = TextLayout::Of("Upgrade", latin, format, Vec2(1000)).extent.x;
    EXPECT_EQ(TextLayout::Of("Upgrade", latin, format, {width, 40}).size, 40);

    // Shrinking is better than splitting a word.
    for (const bool wraps : {false, true}) {
        format.wraps = wraps;
        // Three quarters of the width call for about three quarters of the size, 30 out of 40.
        const TextLayout shrunk = TextLayout::Of("Upgrade", latin, format, {width * 0.75F, 200});
        EXPECT_NEAR(shrunk.size, 29, 1);
        EXPECT_EQ(shrunk.lineCount, 1);
        EXPECT_FALSE(shrunk.overflows);
    }

    // A quarter of the width would need size 10, so the size stops at the minimum of 20 and the
    // text overflows.
    const TextLayout squeezed = TextLayout::Of("Upgrade", latin, format, {width / 4, 30});
    EXPECT_EQ(squeezed.size, 20);
    EXPECT_TRUE(squeezed.overflows);
}

TEST_F(TextTest, MarkupColoursLettersWithoutMovingThem) {
    const TextLayout plain = TextLayout::Of("Every warrior starts", latin, wrapping, {60, 100});
    const TextLayout typed =
        TextLayout::Of("Every wa<color=#00000000>rrior start</color>s", latin, wrapping, {60, 100});
    ASSERT_EQ(typed.letters.size(), plain.letters.size());
    for (std::size_t index = 0; index < plain.letters.size(); ++index) {
        EXPECT_EQ(typed.letters[index].origin, plain.letters[index].origin);
        // Without the space, "Every wa" is letters 0 to 6 and the ten of "rrior start" are 7 to
        // 16.
        EXPECT_EQ(typed.letters[index].color == Color::Clear(), index >= 7 && index < 17) << index;
    }
    // A tag whose colour can't be read stays in the text as its 11 characters.
    EXPECT_EQ(TextLayout::Of("<color=#no>", latin, wrapping, Vec2(999)).letters.size(), 11U);
}

TEST_F(TextTest, WhatTheFaceLacksOrCannotBeReadIsReported) {
    // The two bytes begin a three-byte UTF-8 sequence that never ends, and each is reported as its
    // own U+FFFD.
    EXPECT_EQ(TextLayout::Of("a\n\u0416b\xE3\x81", latin, wrapping, Vec2(100)).missing, U"\u0416\uFFFD\uFFFD");
}

TEST_F(TextTest, TheDistanceFieldAgreesWithMeasuringEveryEdge) {
    for (const Glyph* glyph : {latin.Find('8'), latin.Find('W'), latin.Find('%')}) {
        const DistanceField field = DistanceField::Of(*glyph);
        float worst = 0;
        for (int y = 1; y < field.size.y - 1; y += 3) {
            for (int x = 1; x < field.size.x - 1; x += 3) {
                // Rows of the field run downwards while glyph coordinates run upwards, hence the
                // flipped y; the half moves from a texel's corner to its centre.
                const Vec2 point =
                    (Vec2(field.corner) + Vec2(x, field.size.y - 1 - y) + 0.5F) / DistanceField::TexelsPerEm;
                // Starting at Spread caps the distance just as the stored bytes do.
                float nearest = DistanceField::Spread;
                bool isInside = false;
                for (const auto& [from, to] : glyph->edges) {
                    const Vec2 along = to - from;
                    const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0F, 1.0F);
                    nearest =
                        std::min(nearest, glm::distance(point, from + along * share) * DistanceField::TexelsPerEm);
                    // Even-odd rule: each edge crossed to the right of the point flips the state.
                    // The first condition also rules out a horizontal edge, so along.y is not zero
                    // in the division.
                    isInside ^= (from.y > point.y) != (to.y > point.y) &&
                                point.x < from.x + along.x * (point.y - from.y) / along.y;
                }
                // A byte of 128 lies on the outline and larger ones lie inside: 192 stands for
                // half of Spread inwards.
                const float stored = (field.texels[y * field.size.x + x] - 128) / 128.0F * DistanceField::Spread;
                worst = std::max(worst, std::abs(stored - (isInside ? nearest : -nearest)));
            }
        }
        EXPECT_LT(worst, 0.2F);
    }
}

} // namespace
} // namespace tuskhold
