/*
 * Collects what one frame shows: meshes with their shadows, and flat shapes as batches of
 * triangles. After Start, the paint methods turn each shape into a fan, and PaintFan appends it to
 * a batch with the current sorting and clip. Finish comes after all painting; it sorts the
 * batches, copies their indices into that order and joins neighbours. Until then `firstIndex`
 * counts in `unsortedIndices`, afterwards in `indices`. PlaceWorld needs only the scenery and the
 * meshes, not Finish.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>

namespace tuskhold {
namespace {

/// A mesh with a smaller radius on the screen, in pixels, casts a rough shadow.
constexpr float ExactShadowRadius = 24;

/// And one smaller than this casts none that anybody would miss.
constexpr float SmallestShadowRadius = 2;

constexpr float FullChannel = 255;
constexpr float FullTurn = 360;

glm::u8vec4 Premultiplied(const Color& color) {
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0F, 1.0F);
    // The added half rounds, as the conversion to bytes cuts off: full red at alpha 0.5 gives
    // 127.5 + 0.5, so red and alpha are both 128.
    return Vec4(Vec3(straight) * straight.a, straight.a) * FullChannel + 0.5F;
}

/// The point of a quad that lies at `place`, which runs from (0, 0) at its lower left to (1, 1) at its upper right.
PaintVertex VertexAt(const Quad& quad, Vec2 place) {
    // Colors follow the order of the corners, so 0 and 3 are the lower side and 1 and 2 the upper.
    // Texel rows count downwards, hence `1 - place.y`.
    const auto& [lowLeft, highLeft, highRight, lowRight] = quad.corners;
    const auto& colors = quad.colors;
    return {
        .position = glm::mix(glm::mix(lowLeft, lowRight, place.x), glm::mix(highLeft, highRight, place.x), place.y),
        .texel = glm::mix(quad.texels.min, quad.texels.max, Vec2(place.x, 1 - place.y)),
        .color = Premultiplied(Mix(Mix(colors[0], colors[3], place.x), Mix(colors[1], colors[2], place.x), place.y)),
    };
}

/// Where a ray from the quad's middle leaves it.
PaintVertex RimAt(const Quad& quad, float degrees) {
    // Degrees run clockwise from straight up. Dividing by the longer component stretches the ray
    // to the border of the square: 45 degrees lands on the corner (1, 1), 90 on (1, 0.5).
    const Vec2 ray{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    return VertexAt(quad, 0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
}

PaintVertex Cleared(PaintVertex vertex) {
    // Colors are premultiplied, so all four channels must reach 0 for a clean fade.
    vertex.color = {0, 0, 0, 0};
    return vertex;
}

/// Along the side where the texels are stretched more.
float PixelsPerTexel(const Quad& quad) {
    const auto& [lowLeft, highLeft, highRight, lowRight] = quad.corners;
    const Vec2 sides{glm::length(Vec2(lowRight - lowLeft)), glm::length(Vec2(highLeft - lowLeft))};
    // The lower bound of 1 avoids a division by zero for a quad without texels. A side of 64
    // texels over 128 pixels gives 2.
    const Vec2 stretch = sides / glm::max(glm::abs(quad.texels.Size()), 1.0F);
    return std::max(stretch.x, stretch.y);
}

bool CanShare(const PaintBatch& a, const PaintBatch& b) {
    const auto isInWorld = [](const PaintBatch& batch) { return batch.sorting.layer == eSortingLayer::World; };
    // Sorting is compared only as far as World or not, so batches of different places can be
    // joined once Finish has put them next to each other.
    return a.texture == b.texture && a.clip == b.clip && isInWorld(a) == isInWorld(b);
}

} // namespace

void DrawList::Start(const View& frameView) {
    view = frameView;
    SetSorting({});
    meshes.clear();
    scenery.clear();
    batches.clear();
    vertices.clear();
    indices.clear();
    unsortedIndices.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& world, bool castsShadow) {
    const Vec3 center = world * Vec4(mesh.center, 1);
    // The largest scale keeps the sphere around the mesh even when the axes are scaled unevenly.
    const float radius = mesh.radius * LargestScale(world);
    const float pixels = radius * view.PixelsPerUnit();
    eShadow shadow = eShadow::None;
    if (castsShadow && pixels > SmallestShadowRadius && view.SeesShadowOf(center, radius)) {
        // A radius of 2 pixels or less casts nothing, 10 is rough, and 24 or more is exact.
        shadow = pixels < ExactShadowRadius ? eShadow::Rough : eShadow::Exact;
    }
    const bool showsBody = view.Sees(center, radius);
    if (showsBody || shadow != eShadow::None) {
        // A mesh outside the view is kept when its shadow reaches into it. Only the address is
        // stored, so the mesh must outlive its use in this list.
        meshes.push_back({&mesh, world, showsBody, shadow});
    }
}

void DrawList::SetSorting(const Sorting& place) {
    sorting = place;
    // A clip holds only for the sorting it was set under, so it has to be set after this call.
    clip.reset();
}

void DrawList::PaintQuad(const Texture* texture, const Quad& quad) {
    PaintCorners(texture, quad, {0, 0});
}

void DrawList::PaintArc(const Texture* texture, const Quad& quad, const Arc& arc) {
    if (std::abs(arc.sweep) >= FullTurn) {
        PaintQuad(texture, quad);
        return;
    }
    if (arc.sweep == 0 || !CanShow(quad)) {
        return;
    }
    // A negative sweep becomes the same arc from its lower end: start 90 with sweep -60 runs from
    // 30 to 90.
    const float from = std::min(arc.start, arc.start + arc.sweep);
    const float to = from + std::abs(arc.sweep);

    // A sliver that fades out beside each straight side smooths it: one pixel wide at the rim.
    const float radius = glm::distance(Vec2(quad.corners[0]), Vec2(quad.corners[1])) / 2;
    // One pixel at the rim is 1 / radius radians. The cap of half the gap keeps the two slivers
    // from overlapping when the arc is nearly closed.
    const float fringe = std::min(glm::degrees(1 / radius), (FullTurn - (to - from)) / 2);

    // The middle, two points for each side, and at most four corners.
    std::array<PaintVertex, 9> fan{VertexAt(quad, {0.5F, 0.5F}), Cleared(RimAt(quad, from - fringe)),
                                   RimAt(quad, from)};
    std::size_t count = 3;
    constexpr float QuarterTurn = FullTurn / 4;
    // Corners lie at 45, 135 and so on, and this is the first one past `from`: 30 gives 45, while
    // 45 itself gives 135. A fan without them would cut straight across the corners.
    const float firstCorner = (std::floor(from / QuarterTurn + 0.5F) + 0.5F) * QuarterTurn;
    for (int corner = 0; corner < 4 && firstCorner + corner * QuarterTurn < to; ++corner) {
        fan[count++] = RimAt(quad, firstCorner + corner * QuarterTurn);
    }
    fan[count++] = RimAt(quad, to);
    fan[count++] = Cleared(RimAt(quad, to + fringe));
    PaintFan(texture, std::span(fan).first(count), PixelsPerTexel(quad));
}

void DrawList::PaintGlyph(const Texture& field, const Quad& quad, const GlyphEdge& edge) {
    const float pixelsPerTexel = glm::distance(Vec2(quad.corners[0]), Vec2(quad.corners[1])) / quad.texels.Size().y;

    // Coverage rises from 0 to 1 over one pixel, but is never above 0 where the field ends: that would show the quad.
    const float slope = 2 * edge.spread * pixelsPerTexel;
    const float offset = (edge.grow - edge.spread) * pixelsPerTexel + 0.5F;
    PaintCorners(&field, quad, {slope, std::min(offset, 0.0F)});
}

void DrawList::PaintBodies(const Triangles& bodies) {
    std::vector<std::array<PaintVertex, 3>> faces;
    for (const TriangleList* list : {&bodies.solid, &bodies.blended}) {
        for (const Face& face : list->faces) {
            // The face takes the color of its third vertex throughout, so it is flat.
            const Vec4 color = Vec4(list->vertices[face[2]].color) / FullChannel;
            std::ranges::transform(face, faces.emplace_back().begin(), [&](std::uint32_t index) {
                return PaintVertex{.position = view.WorldToScreen() * Vec4(list->vertices[index].position, 1),
                                   .color = Premultiplied({color.r, color.g, color.b, color.a})};
            });
        }
    }
    const auto depth = [](const auto& face) { return face[0].position.z + face[1].position.z + face[2].position.z; };
    // Solid and blended faces are sorted together by falling z, so that those with a smaller z are
    // painted over the others. The sum orders like the mean, as each face has three points.
    std::ranges::sort(faces, std::greater{}, depth);
    for (const auto& face : faces) {
        PaintFan(nullptr, face);
    }
}

void DrawList::Finish() {
    // The first index breaks ties, which keeps the order of painting within one sorting; the sort
    // alone does not promise that.
    std::ranges::sort(batches, {}, [](const PaintBatch& batch) { return std::pair(batch.sorting, batch.firstIndex); });
    std::size_t joined = 0;
    // A copy, because the joined batches are written to the front of the same vector while it is
    // read.
    for (PaintBatch batch : batches) {
        const auto own = std::span(unsortedIndices).subspan(batch.firstIndex, batch.indexCount);
        batch.firstIndex = static_cast<std::uint32_t>(indices.size());
        indices.insert(indices.end(), own.begin(), own.end());
        if (joined > 0 && CanShare(batches[joined - 1], batch)) {
            PaintBatch& before = batches[joined - 1];
            // The indices of this batch were just placed right behind those of the one before, so
            // a larger count takes them in.
            before.indexCount += batch.indexCount;
            before.pixelsPerTexel = std::max(before.pixelsPerTexel, batch.pixelsPerTexel);
        } else {
            batches[joined++] = batch;
        }
    }
    batches.resize(joined);
}

void DrawList::PlaceWorld(Triangles& triangles) const {
    triangles.Clear();
    for (const Triangles* area : scenery) {
        triangles.Append(*area);
    }
    for (const PlacedMesh& placed : meshes) {
        triangles.Add(placed, view.Forward());
    }
}

bool DrawList::CanShow(const Quad& quad) const {
    Box2 bounds = Box2::Empty();
    for (const Vec3& corner : quad.corners) {
        // The upright box around a turned quad may reach into the screen where the quad does not,
        // so this can let a hidden quad through but does not drop a visible one.
        bounds.TakeIn(corner);
    }
    return bounds.Overlaps({{0, 0}, view.ScreenSize()}) && (!clip || bounds.Overlaps(*clip)) &&
           std::ranges::any_of(quad.colors, [](const Color& color) { return color.a > 0; });
}

void DrawList::PaintCorners(const Texture* texture, const Quad& quad, Vec2 edge) {
    if (!CanShow(quad)) {
        return;
    }
    const auto corner = [&](std::size_t index, float u, float v) {
        return PaintVertex{quad.corners[index], {u, v}, Premultiplied(quad.colors[index]), edge};
    };
    const auto& [min, max] = quad.texels;
    PaintFan(
        texture,
        std::array{corner(0, min.x, max.y), corner(1, min.x, min.y), corner(2, max.x, min.y), corner(3, max.x, max.y)},
        PixelsPerTexel(quad));
}

void DrawList::PaintFan(const Texture* texture, std::span<const PaintVertex> fan, float pixelsPerTexel) {
    const PaintBatch wanted{sorting, texture, clip, static_cast<std::uint32_t>(unsortedIndices.size())};
    // Only the last batch can grow, since its indices must stay in one run. Here the sorting must
    // match exactly, because Finish has yet to order the batches by it.
    if (batches.empty() || batches.back().sorting != sorting || !CanShare(batches.back(), wanted)) {
        batches.push_back(wanted);
    }
    batches.back().pixelsPerTexel = std::max(batches.back().pixelsPerTexel, pixelsPerTexel);
    const auto hub = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), fan.begin(), fan.end());
    // Each point after the second makes a triangle with the first: four points from vertex 8 give
    // 8, 9, 10 and 8, 10, 11. Fewer than three points add none.
    for (std::uint32_t last = hub + 2; last < vertices.size(); ++last) {
        unsortedIndices.insert(unsortedIndices.end(), {hub, last - 1, last});
        batches.back().indexCount += 3;
    }
}

} // namespace tuskhold
