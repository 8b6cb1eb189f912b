/*
 * Turns loose facets into three indexed surfaces, one for each finish, and then measures them. A
 * face hands its normal and colour to one corner, so the builder looks for a corner that can carry
 * them without changing the look of faces added earlier. The box around the facets gives the
 * sphere's center, the stored vertices its radius, and the lit vertices the extremes, so all of
 * these wait until every facet is in.
 */
#include "engine/draw/Mesh.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace tuskhold {
namespace {

/// Adds facets to a surface with as few new vertices as it can.
class SurfaceBuilder {
public:
    explicit SurfaceBuilder(Surface& built) : surface(built) {}

    void Add(const Facet& facet) {
        const auto& [a, b, c] = facet.corners;
        const Vec3 across = glm::cross(b - a, c - a);
        // A facet without area has no normal, and normalizing a zero vector would divide by zero.
        if (across == Vec3(0)) {
            return;
        }
        const Vec3 normal = glm::normalize(across);
        Face face{VertexAt(a), VertexAt(b), VertexAt(c)};
        const auto leader = ChooseLeader(face, normal, facet.color);
        surface.vertices[*leader].normal = normal;
        surface.vertices[*leader].color = facet.color;
        // Brings the leader to the last place, from which a face's look is read. Rotating keeps
        // the winding: with the leader at b, {a, b, c} becomes {c, a, b}.
        std::ranges::rotate(face, leader + 1);
        surface.faces.push_back(face);
    }

private:
    struct PositionHash {
        std::size_t operator()(const Vec3& point) const {
            // Adding zero turns -0 into +0, which it equals.
            const auto bits = std::bit_cast<std::array<std::uint32_t, 3>>(point + 0.0F);
            constexpr std::size_t Multiplier = 1'000'003;
            return (bits[0] * Multiplier + bits[1]) * Multiplier + bits[2];
        }
    };

    std::uint32_t NewVertex(Vec3 position) {
        surface.vertices.push_back({.position = position});
        return static_cast<std::uint32_t>(surface.vertices.size() - 1);
    }

    std::uint32_t VertexAt(const Vec3& position) {
        const auto [entry, isNew] = newest.try_emplace(position);
        if (isNew) {
            entry->second = NewVertex(position);
        }
        return entry->second;
    }

    /// The corner to carry the face's look: one that has it already, or else one that carries none, or else a new one.
    Face::iterator ChooseLeader(Face& face, const Vec3& normal, glm::u8vec4 color) {
        constexpr float SamePlane = 0.9999F;
        const auto vertexOf = [this](std::uint32_t index) -> const Surface::Vertex& { return surface.vertices[index]; };
        const auto matches = [&](const auto& at) {
            return at.color == color && glm::dot(at.normal, normal) > SamePlane;
        };
        // A vertex starts with a zero normal and gets a unit one when it first leads a face, so
        // zero means that no face depends on it yet.
        const auto isFree = [](const auto& at) { return at.normal == Vec3(0); };
        if (const auto match = std::ranges::find_if(face, matches, vertexOf); match != face.end()) {
            return match;
        }
        if (const auto free = std::ranges::find_if(face, isFree, vertexOf); free != face.end()) {
            return free;
        }
        // All three corners carry other looks, so the first is doubled. Stored faces keep the old
        // index, while later facets at this position get the copy through `newest`.
        const Vec3 position = vertexOf(face.front()).position;
        face.front() = newest[position] = NewVertex(position);
        return face.begin();
    }

    Surface& surface;
    std::unordered_map<Vec3, std::uint32_t, PositionHash> newest;
};

/// The vertices that reach farthest toward each face, edge and corner of a cube.
std::vector<Vec3> ExtremesOf(const Surface& surface) {
    constexpr int Directions = 27;
    std::vector<Vec3> extremes;
    for (int code = 0; code < Directions && !surface.vertices.empty(); ++code) {
        // The three base-3 digits of the code, less one, are the axes: code 5 has the digits 2, 1,
        // 0 and gives (1, 0, -1). Code 13 gives zero, which is no direction and is skipped below.
        const Vec3 direction = glm::ivec3(code % 3, code / 3 % 3, code / 9) - 1;
        const auto reach = [&](const Surface::Vertex& vertex) { return glm::dot(vertex.position, direction); };
        const Vec3 farthest = std::ranges::max_element(surface.vertices, {}, reach)->position;
        if (direction != Vec3(0) && std::ranges::find(extremes, farthest) == extremes.end()) {
            extremes.push_back(farthest);
        }
    }
    return extremes;
}

} // namespace

Mesh::Mesh(std::span<const Facet> facets) {
    std::array builders{SurfaceBuilder(lit), SurfaceBuilder(unlit), SurfaceBuilder(blended)};
    // Starting at a real corner keeps the origin out of the box, unless the mesh is empty.
    Vec3 low = facets.empty() ? Vec3(0) : facets.front().corners.front();
    Vec3 high = low;
    for (const Facet& facet : facets) {
        builders[static_cast<std::size_t>(facet.finish)].Add(facet);
        for (const Vec3& corner : facet.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    center = (low + high) / 2.0F;
    for (const Surface* surface : {&lit, &unlit, &blended}) {
        for (const Surface::Vertex& vertex : surface->vertices) {
            radius = std::max(radius, glm::distance(center, vertex.position));
        }
    }
    extremes = ExtremesOf(lit);
}

} // namespace tuskhold
