/*
 * Turns a glyph's outline into rows of bytes that tell how far each texel lies from it. Of scales
 * the edges from ems to texels and adds them one by one; each leaves its nearest points on the
 * texels beside it and its crossings on the rows it spans. Then one sweep up and one down spread
 * the points over the grid, and Encode joins distance and winding into a level. The sweeps must
 * follow the last edge, as they only pass on what is there.
 */
#include "engine/text/DistanceField.h"

#include "engine/text/Typeface.h"

#include <algorithm>
#include <cmath>

namespace tuskhold {
namespace {

/// Finds each texel's nearest point of an outline: exactly for those beside it, which then hand their points outward
/// in two sweeps. So the work grows with the area, and hardly with the number of edges. Texel centres lie at whole
/// coordinates, with y up.
class Survey {
public:
    explicit Survey(glm::ivec2 size) : width(size.x), height(size.y), cells(static_cast<std::size_t>(width * height)) {}

    void Add(Vec2 from, Vec2 to) {
        MeasureAround(from, to);
        CountCrossings(from, to);
    }

    // With 1 the rows go upward: each texel asks the three below and the one on its left, then a
    // second pass asks the one on its right. -1 mirrors this. The outer columns are only read, so
    // no neighbour lies beyond the row.
    void Sweep(int direction) {
        const int firstX = direction > 0 ? 1 : width - 2;
        const int firstY = direction > 0 ? 1 : height - 2;
        for (int y = firstY; y >= 0 && y < height; y += direction) {
            for (int x = firstX; x > 0 && x < width - 1; x += direction) {
                Cell* cell = &At(x, y);
                const Cell* behind = cell - direction * width;
                for (const Cell* neighbour :
                     {behind - 1, behind, behind + 1, static_cast<const Cell*>(cell - direction)}) {
                    cell->Offer(x, y, neighbour->x, neighbour->y);
                }
            }
            for (int x = width - 1 - firstX; x > 0 && x < width - 1; x -= direction) {
                Cell* cell = &At(x, y);
                cell->Offer(x, y, cell[direction].x, cell[direction].y);
            }
        }
    }

    std::vector<std::uint8_t> Encode() {
        constexpr float OnEdge = 128;
        constexpr float LevelsPerTexel = OnEdge / DistanceField::Spread;
        std::vector<std::uint8_t> texels;
        texels.reserve(cells.size());
        for (int y = height - 1; y >= 0; --y) {
            int winding = 0;
            for (int x = 0; x < width; ++x) {
                const Cell& cell = At(x, y);
                winding += cell.crossings;
                // Any winding but 0 is inside. At 128 / 12 levels a texel, 3 texels inside give
                // 160 and 3 outside 96; 12 inside would be 256 and is clamped.
                const float level =
                    OnEdge + std::sqrt(cell.squaredDistance) * (winding != 0 ? LevelsPerTexel : -LevelsPerTexel);
                texels.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0F, 255.0F))));
            }
        }
        return texels;
    }

private:
    static constexpr float Far = 1e4F;

    struct Cell {
        void Offer(int ownX, int ownY, float pointX, float pointY) {
            const float dx = pointX - static_cast<float>(ownX);
            const float dy = pointY - static_cast<float>(ownY);
            if (const float squared = dx * dx + dy * dy; squared < squaredDistance) {
                squaredDistance = squared;
                x = pointX;
                y = pointY;
            }
        }

        float x = Far;
        float y = Far;
        float squaredDistance = Far * Far;
        int crossings = 0; ///< Of the outline, up less down, since the texel on the left.
    };

    static int Ceil(float value) { return static_cast<int>(std::ceil(value)); }
    Cell& At(int x, int y) { return cells[y * width + x]; }

    void MeasureAround(Vec2 from, Vec2 to) {
        constexpr int Band = 2;
        const Vec2 along = to - from;
        const Vec2 perLength = along / glm::dot(along, along);
        // The field's margin of Spread is wider than Band, so these bounds stay on the grid.
        const glm::ivec2 first = glm::ivec2(glm::ceil(glm::min(from, to))) - Band;
        const glm::ivec2 last = glm::ivec2(glm::max(from, to)) + Band;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const float share =
                    (static_cast<float>(x) - from.x) * perLength.x + (static_cast<float>(y) - from.y) * perLength.y;
                const float onEdge = std::clamp(share, 0.0F, 1.0F);
                At(x, y).Offer(x, y, from.x + along.x * onEdge, from.y + along.y * onEdge);
            }
        }
    }

    void CountCrossings(Vec2 from, Vec2 to) {
        // The upper end is left out: an edge from y 2 to 5 takes rows 2 to 4, and one going on
        // from 5 takes row 5, so a shared corner counts once. A level edge takes none, which keeps
        // the division from 0.
        for (int y = Ceil(std::min(from.y, to.y)); y < Ceil(std::max(from.y, to.y)); ++y) {
            const float x = from.x + (to.x - from.x) * (static_cast<float>(y) - from.y) / (to.y - from.y);
            // A crossing at x 7.3 goes to texel 8, the first one not left of it.
            At(Ceil(x), y).crossings += to.y > from.y ? 1 : -1;
        }
    }

    int width;
    int height;
    std::vector<Cell> cells;
};

} // namespace

DistanceField DistanceField::Of(const Glyph& glyph) {
    DistanceField field;
    // A min of 0.1 em is 5.6 texels, so the corner is 5 - 12 = -7.
    field.corner = glm::ivec2(glm::floor(glyph.min * TexelsPerEm)) - Spread;
    field.size = glm::ivec2(glm::ceil(glyph.max * TexelsPerEm)) + Spread - field.corner;

    Survey survey(field.size);
    const Vec2 firstCenter = Vec2(field.corner) + 0.5F;
    for (const Glyph::Edge& edge : glyph.edges) {
        const Vec2 from = edge.from * TexelsPerEm - firstCenter;
        const Vec2 to = edge.to * TexelsPerEm - firstCenter;
        // An edge without length would divide by 0 in MeasureAround.
        if (from != to) {
            survey.Add(from, to);
        }
    }
    survey.Sweep(1);
    survey.Sweep(-1);
    field.texels = survey.Encode();
    return field;
}

} // namespace tuskhold
