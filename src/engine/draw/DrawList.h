#pragma once

#include "engine/draw/Quad.h"
#include "engine/draw/SortingLayer.h"
#include "engine/draw/Triangles.h"
#include "engine/draw/View.h"

#include <optional>
#include <span>
#include <vector>

namespace tuskhold {

class Texture;

/// A corner of a painted triangle.
struct PaintVertex {
    Vec3 position{0}; ///< As in `Quad`.
    Vec2 texel{0};
    glm::u8vec4 color{0}; ///< Already multiplied by its alpha.
    Vec2 edge{0};         ///< Of a glyph: its coverage is the field's value times x, plus y.
};

/// Painted triangles that one draw call can take.
struct PaintBatch {
    Sorting sorting;
    const Texture* texture = nullptr; ///< Null for plain colour.
    std::optional<Box2> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    float pixelsPerTexel = 0; ///< Where its texture is drawn largest.
};

/// All that one frame shows: the lit world, and the flat things that are painted over it layer by layer.
/// It points to meshes and textures, which must last until the frame is drawn.
class DrawList {
public:
    /// Empties the list for a new frame.
    void Start(const View& frameView);
    const View& GetView() const { return view; }

    /// Adds a mesh to the lit world, unless neither it nor its shadow can show.
    void AddMesh(const Mesh& mesh, const Mat4& world, bool castsShadow);

    /// Adds triangles that were lit beforehand to the world.
    void AddScenery(const Triangles& triangles) { scenery.push_back(&triangles); }

    /// Says where what is painted next belongs, and lifts the clip. Things of equal sorting keep the order they came
    /// in.
    void SetSorting(const Sorting& place);

    /// Cuts what is painted next to a rectangle in pixels.
    void SetClip(const std::optional<Box2>& pixels) { clip = pixels; }
    const std::optional<Box2>& Clip() const { return clip; }

    // Each of these paints one quad, and drops it when it is wholly clear, clipped or off the screen.

    /// A null texture gives plain colour.
    void PaintQuad(const Texture* texture, const Quad& quad);
    void PaintArc(const Texture* texture, const Quad& quad, const Arc& arc);

    /// For an outline, paint a text's glyphs grown and in the outline's colour, then all of them again as they are.
    void PaintGlyph(const Texture& field, const Quad& quad, const GlyphEdge& edge);

    /// Paints the bodies of lit meshes like flat things, their far faces first.
    void PaintBodies(const Triangles& bodies);

    /// Puts the batches in the order of painting, and joins neighbours that differ in nothing else.
    void Finish();

    /// Replaces `triangles` with all of the lit world.
    void PlaceWorld(Triangles& triangles) const;

    const std::vector<const Triangles*>& SceneryAreas() const { return scenery; }
    const std::vector<PlacedMesh>& Meshes() const { return meshes; }
    const std::vector<PaintBatch>& Batches() const { return batches; }
    const std::vector<PaintVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    bool CanShow(const Quad& quad) const;
    void PaintCorners(const Texture* texture, const Quad& quad, Vec2 edge);
    void PaintFan(const Texture* texture, std::span<const PaintVertex> fan, float pixelsPerTexel = 0);

    View view;
    Sorting sorting;
    std::optional<Box2> clip;
    std::vector<PlacedMesh> meshes;
    std::vector<const Triangles*> scenery;
    std::vector<PaintBatch> batches;
    std::vector<PaintVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> unsortedIndices;
};

} // namespace tuskhold
