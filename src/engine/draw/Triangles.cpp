/*
 * Turns placed meshes into coloured triangles in the world: bodies without the faces that look
 * away from the camera, and shadows flattened onto one plane. An exact shadow is made from the
 * mesh's sunlit faces, a rough one from the outline of its few extremes. Whether a face is kept is
 * tested in the mesh's own space, against a direction that `Placement` takes there once for all
 * faces. Each step appends, offsetting its indices by the vertices already there, so one list can
 * take many meshes.
 */
#include "engine/draw/Triangles.h"

#include "engine/draw/Sun.h"

namespace tuskhold {
namespace {

constexpr float FullChannel = 255;
// Converting to bytes cuts off the fraction, so the half makes it round: 0.72 becomes 183.6 + 0.5,
// and so 184.
constexpr glm::u8vec4 ShadowColor{Sun::ShadowTint * FullChannel + 0.5F, FullChannel};

/// Takes a mesh's points and normals into the world.
class Placement {
public:
    explicit Placement(const Mat4& world) : axes(world), origin(world[3]) {
        // Normals go by the inverse transpose, of which only the direction matters.
        const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
        // These cross products are the inverse transpose times the determinant. They need no
        // division, so a mesh flattened along one axis still has a usable normal. The sign of the
        // determinant is put right below, or a mirrored mesh would be lit inside out.
        normalAxes =
            glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
        normalAxes *= handedness;
    }

    Vec3 Point(const Vec3& local) const { return axes * local + origin; }

    /// Zero stays zero.
    Vec3 Normal(const Vec3& local) const {
        const Vec3 normal = normalAxes * local;
        // The tiny addend keeps the root finite for a zero normal, which a vertex has when it
        // leads no face.
        return normal * glm::inversesqrt(glm::dot(normal, normal) + std::numeric_limits<float>::min());
    }

    /// The vector that local normals face whenever they face `direction` in the world.
    Vec3 Facing(const Vec3& direction) const { return direction * normalAxes; }

private:
    glm::mat3 axes;
    Vec3 origin;
    glm::mat3 normalAxes{1};
};

/// Adds a vertex made by `place` for each of a surface's, and then the faces that `keeps` accepts.
template <class Place, class Keeps>
void AddSurface(TriangleList& list, const Surface& surface, const Place& place, const Keeps& keeps) {
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.resize(base + surface.vertices.size());
    std::ranges::transform(surface.vertices, list.vertices.begin() + base, place);

    // Every face is written and only the count depends on the test, whose outcome a processor could never predict.
    std::size_t count = list.faces.size();
    list.faces.resize(count + surface.faces.size());
    for (const Face& face : surface.faces) {
        const Face placed{base + face[0], base + face[1], base + face[2]};
        // A rejected face leaves `count` alone, so the next one overwrites it or the last resize
        // cuts it off. For keep, drop, keep, the slots written are 0, 1 and 1, and two faces
        // remain.
        list.faces[count] = placed;
        count += keeps(surface.vertices[face[2]].normal, placed) ? 1 : 0;
    }
    list.faces.resize(count);
}

void AddBody(Triangles& triangles, const Mesh& mesh, const Mat4& world, const Vec3& forward) {
    const Placement placement(world);
    const Vec3 away = placement.Facing(forward);
    const auto isFront = [away](const Vec3& normal, const Face&) { return glm::dot(normal, away) < 0; };
    const auto plain = [placement](const Surface::Vertex& vertex) {
        return TriangleList::Vertex{placement.Point(vertex.position), vertex.color};
    };
    const auto lit = [placement](const Surface::Vertex& vertex) {
        const Vec3 color = Vec3(vertex.color) * Sun::LightOn(placement.Normal(vertex.normal)) + 0.5F;
        // A face turned to the sun gets more light than one that looks up, about 1.13 in red, so
        // white would reach 287 and has to be capped before it goes into a byte.
        return TriangleList::Vertex{placement.Point(vertex.position), {glm::min(color, FullChannel), FullChannel}};
    };
    AddSurface(triangles.solid, mesh.lit, lit, isFront);
    AddSurface(triangles.solid, mesh.unlit, plain, isFront);
    AddSurface(triangles.blended, mesh.blended, plain, isFront);
}

void AddExactShadow(TriangleList& shadows, const Mesh& mesh, const Mat4& world) {
    const Placement placement(world);
    const Vec3 sunward = placement.Facing(Sun::Toward);
    const std::size_t base = shadows.vertices.size();
    // Relies on `AddSurface` placing all vertices before it tests a face. The indices it gets are
    // already offset into the list.
    const auto isRaised = [&](std::uint32_t index) { return shadows.vertices[index].position.y > Sun::ShadowHeight; };
    AddSurface(
        shadows, mesh.lit,
        [placement](const Surface::Vertex& vertex) {
            return TriangleList::Vertex{placement.Point(vertex.position), ShadowColor};
        },
        [&](const Vec3& normal, const Face& face) {
            // A face with no corner above the shadow plane is left out, as `ShadowOf` would just
            // move it onto that plane and darken the ground there.
            return glm::dot(normal, sunward) > 0 && std::ranges::any_of(face, isRaised);
        });
    // Flattening waits until the faces are chosen, since afterwards no vertex would count as
    // raised. Starting at `base` leaves the shadows of earlier meshes alone.
    for (TriangleList::Vertex& vertex : std::span(shadows.vertices).subspan(base)) {
        vertex.position = Sun::ShadowOf(vertex.position);
    }
}

void AddRoughShadow(TriangleList& shadows, const Mesh& mesh, const Mat4& world) {
    // In order around the compass, so that the points which reach farthest along them form a convex outline.
    constexpr std::array<Vec2, 8> Compass{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    std::array<float, Compass.size()> reaches{};
    std::array<std::uint32_t, Compass.size()> winners{};
    reaches.fill(std::numeric_limits<float>::lowest());
    const auto pointAt = [&](std::uint32_t index) { return Vec3(world * Vec4(mesh.extremes[index], 1)); };
    bool isRaised = false;
    for (std::uint32_t index = 0; index < mesh.extremes.size(); ++index) {
        const Vec3 point = pointAt(index);
        const Vec3 shadow = Sun::ShadowOf(point);
        isRaised = isRaised || point.y > Sun::ShadowHeight;
        for (std::size_t way = 0; way < Compass.size(); ++way) {
            const float reach = glm::dot(Vec2(shadow.x, shadow.z), Compass[way]);
            // The winner is chosen while `reaches` still holds the old best. On a tie the earlier
            // point stays.
            winners[way] = reach > reaches[way] ? index : winners[way];
            reaches[way] = std::max(reaches[way], reach);
        }
    }
    // Also covers a mesh without lit vertices, which has no extremes for the winners to point to.
    if (!isRaised) {
        return;
    }

    const auto base = static_cast<std::uint32_t>(shadows.vertices.size());
    for (std::size_t way = 0; way < winners.size(); ++way) {
        // A point that wins several ways in a row is added once, at the end of its run, and the
        // remainder joins the last way to the first. Winners 4 4 7 7 2 2 2 4 give the outline 4,
        // 7, 2.
        if (winners[way] != winners[(way + 1) % winners.size()]) {
            shadows.vertices.push_back({Sun::ShadowOf(pointAt(winners[way])), ShadowColor});
        }
    }
    // A fan fills a convex outline: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), counted
    // from `base`. Fewer than three give no face.
    for (std::uint32_t last = base + 2; last < shadows.vertices.size(); ++last) {
        shadows.faces.push_back({base, last - 1, last});
    }
}

} // namespace

void TriangleList::Append(const TriangleList& more) {
    // Both counts are taken before anything is added. The second is a number, not an iterator,
    // because resizing may move the faces.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const auto firstNew = static_cast<std::ptrdiff_t>(faces.size());
    vertices.insert(vertices.end(), more.vertices.begin(), more.vertices.end());
    faces.resize(faces.size() + more.faces.size());
    std::ranges::transform(more.faces, faces.begin() + firstNew,
                           [base](const Face& face) { return Face{base + face[0], base + face[1], base + face[2]}; });
}

void TriangleList::Clear() {
    // Clearing a vector keeps its memory, so a list that is refilled for mesh after mesh seldom
    // has to allocate.
    vertices.clear();
    faces.clear();
}

void Triangles::Add(const PlacedMesh& placed, const Vec3& forward) {
    // Body and shadow are chosen apart, so a mesh can add its shadow without its body.
    if (placed.showsBody) {
        AddBody(*this, *placed.mesh, placed.world, forward);
    }
    if (placed.shadow == eShadow::Rough) {
        AddRoughShadow(shadows, *placed.mesh, placed.world);
    } else if (placed.shadow == eShadow::Exact) {
        AddExactShadow(shadows, *placed.mesh, placed.world);
    }
}

void Triangles::Append(const Triangles& more) {
    solid.Append(more.solid);
    shadows.Append(more.shadows);
    blended.Append(more.blended);
}

void Triangles::Clear() {
    solid.Clear();
    shadows.Clear();
    blended.Clear();
}

} // namespace tuskhold
