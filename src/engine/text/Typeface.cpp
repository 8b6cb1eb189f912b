/*
 * Turns the bytes of a font file into a table from characters to outlines of straight edges,
 * measured in ems. Load opens the font with FreeType and walks its character map. For each
 * character, Pen::Trace has FreeType feed the outline to callbacks that share one Pen, which
 * remembers where it stands and gathers the edges. Find answers from the finished table, which
 * needs neither FreeType nor the file's bytes.
 */
#include "engine/text/Typeface.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <cmath>
#include <memory>
#include <utility>

namespace tuskhold {
namespace {

/// Follows a font's contours and writes them down as straight edges.
class Pen {
public:
    static Glyph Trace(FT_GlyphSlot slot, float emsPerUnit) {
        Pen pen(emsPerUnit);
        const FT_Outline_Funcs strokes{&MoveTo, &LineTo, &ConicTo, &CubicTo, 0, 0};
        FT_Outline_Decompose(&slot->outline, &strokes, &pen);

        // The control box also encloses the control points of curves, so these bounds may be
        // larger than the visible shape but never cut into it.
        FT_BBox bounds;
        FT_Outline_Get_CBox(&slot->outline, &bounds);
        return {.advance = static_cast<float>(slot->advance.x) * emsPerUnit,
                .min = Vec2(bounds.xMin, bounds.yMin) * emsPerUnit,
                .max = Vec2(bounds.xMax, bounds.yMax) * emsPerUnit,
                .edges = std::move(pen.edges)};
    }

private:
    /// Keeps a curve within a thousandth of an em of its edges.
    static constexpr float StepsPerRootEm = 14;

    explicit Pen(float emsPerUnit) : scale(emsPerUnit) {}

    // FreeType ends a contour with a segment back to its start, so moving the pen without an edge
    // leaves no gap.
    static int MoveTo(const FT_Vector* to, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        pen.position = pen.InEms(to);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        pen.Line(pen.InEms(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
        // Two thirds of the way from each end to the control point gives the cubic that matches
        // this quadratic. With ends 0 and 6 and control 3, the new controls are 2 and 4.
        constexpr float Reach = 2.0F / 3;
        Pen& pen = *static_cast<Pen*>(self);
        pen.Curve(glm::mix(pen.position, pen.InEms(control), Reach), glm::mix(pen.InEms(to), pen.InEms(control), Reach),
                  pen.InEms(to));
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        pen.Curve(pen.InEms(first), pen.InEms(second), pen.InEms(to));
        return 0;
    }

    Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    // Drops edges of no length, so repeated points leave nothing behind.
    void Line(Vec2 to) {
        if (to != position) {
            edges.push_back({std::exchange(position, to), to});
        }
    }

    void Curve(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = position;
        const float length = glm::distance(from, first) + glm::distance(first, second) + glm::distance(second, to);
        // The error of a flattened curve falls with the square of its steps, hence the root. A
        // control path 0.25 em long gives 0.5 * 14 = 7 steps.
        const int steps = static_cast<int>(std::ceil(std::sqrt(length) * StepsPerRootEm));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float s = 1 - t;
            Line(s * s * s * from + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * to);
        }
        // Ends on the exact point instead of a computed one, so the next segment joins without a
        // rounding gap.
        Line(to);
    }

    float scale;
    Vec2 position{0};
    std::vector<Glyph::Edge> edges;
};

} // namespace

Typeface Typeface::Load(AssetStore& store, const std::string& address) {
    // FreeType reads from these bytes without copying them, so they must outlive the face.
    const std::string bytes = store.ReadFile(address);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees the faces opened from it, so this one owner covers the throw
    // below as well.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, &FT_Done_FreeType);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        throw Error("{}: not a font", address);
    }

    Typeface typeface;
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
        // Unscaled loading keeps font units: at 1000 units per em, a point at 500 becomes 0.5. A
        // glyph that fails to load is left out, and Find then returns null for its character.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) {
            typeface.glyphs.emplace(code, Pen::Trace(face->glyph, 1.0F / static_cast<float>(face->units_per_EM)));
        }
    }
    return typeface;
}

// The pointer leads into the table, so it must not be kept longer than the typeface.
const Glyph* Typeface::Find(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

} // namespace tuskhold
