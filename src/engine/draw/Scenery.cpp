/*
 * Merges still pieces into lit areas ahead of drawing, so that a frame has little more to do than
 * compare each area's bounds with the view's window. Added pieces wait until the next draw, which
 * merges them all into one new group. Turning the camera or removing a piece dissolves groups back
 * into `waiting`, to be merged again. The draw list gets pointers into the groups, so these must
 * stay untouched until the frame is drawn.
 */
#include "engine/draw/Scenery.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tuskhold {

/// Deals triangles out to the areas that they lie in.
class Scenery::Merger {
public:
    explicit Merger(const View& camera) : view(camera) {}

    void Add(const PlacedMesh& placed) {
        scratch.Clear();
        scratch.Add(placed, view.Forward());
        for (const auto pass : {&Triangles::solid, &Triangles::shadows, &Triangles::blended}) {
            Deal(pass);
        }
    }

    /// Areas of small triangles come first, and so hide the ground before it is drawn.
    std::vector<Area> TakeAreas() {
        std::vector<Area> taken;
        taken.reserve(areas.size());
        for (auto& [key, area] : areas) {
            taken.push_back(std::move(area));
        }
        return taken;
    }

private:
    static constexpr float SmallestSide = 12;
    static constexpr float Coarsening = 4;

    /// The side of an area, its row and its column.
    using Key = std::array<float, 3>;

    /// A big triangle goes to a coarser grid, where it does not drag small neighbours into view.
    Area& AreaFor(const Box2& bounds) {
        // The side goes 12, 48, 192 and on until the bounds fit. Bounds of 30 by 5 take 48, and a
        // middle at (100, -10) then falls into column 2, row -1.
        float side = SmallestSide;
        while (side < std::max(bounds.Size().x, bounds.Size().y)) {
            side *= Coarsening;
        }
        const Vec2 cell = glm::floor(bounds.Center() / side);
        return areas[Key{side, cell.y, cell.x}];
    }

    void Deal(TriangleList Triangles::* pass) {
        const TriangleList& source = scratch.*pass;
        // For each source vertex, the area it was last copied to and its index there, so that
        // successive faces in one area share the copy. Comparing addresses works because a map
        // does not move its entries when it grows.
        std::vector<std::pair<const Area*, std::uint32_t>> lastCopies(source.vertices.size());
        for (Face face : source.faces) {
            Box2 bounds = Box2::Empty();
            for (const std::uint32_t index : face) {
                bounds.TakeIn(view.OnPlane(source.vertices[index].position));
            }
            Area& area = AreaFor(bounds);
            // The middle of a triangle chooses its area, so its corners may jut out of the square.
            // Culling therefore goes by the bounds of what was really dealt in.
            area.bounds.TakeIn(bounds.min);
            area.bounds.TakeIn(bounds.max);

            TriangleList& target = area.triangles.*pass;
            for (std::uint32_t& index : face) {
                if (lastCopies[index].first != &area) {
                    lastCopies[index] = {&area, static_cast<std::uint32_t>(target.vertices.size())};
                    target.vertices.push_back(source.vertices[index]);
                }
                index = lastCopies[index].second;
            }
            target.faces.push_back(face);
        }
    }

    const View& view;
    Triangles scratch;
    std::map<Key, Area> areas;
};

void Scenery::Remove(const SceneryPiece& piece) {
    const auto holder = std::ranges::find_if(
        groups, [&](const Group& group) { return std::ranges::find(group.pieces, &piece) != group.pieces.end(); });
    if (holder != groups.end()) {
        // This puts the whole group back into `waiting`, the removed piece included, so the
        // erasing below has to come after it.
        Dissolve(*holder);
        groups.erase(holder);
    }
    std::erase(waiting, &piece);
}

void Scenery::Draw(DrawList& list) {
    const View& view = list.GetView();
    // Merging dropped the faces that look away from the camera and cut the areas in its plane, so
    // a turn spoils every group. A mere shift only moves the window.
    if (!IsSamePlace(view.Right(), right) || !IsSamePlace(view.Up(), up)) {
        right = view.Right();
        up = view.Up();
        for (const Group& group : std::exchange(groups, {})) {
            Dissolve(group);
        }
    }

    if (!waiting.empty()) {
        Merger merger(view);
        for (const SceneryPiece* piece : waiting) {
            for (const PlacedMesh& placed : piece->PlacedMeshes()) {
                merger.Add(placed);
            }
        }
        groups.push_back({std::exchange(waiting, {}), merger.TakeAreas()});
    }

    for (const Group& group : groups) {
        for (const Area& area : group.areas) {
            if (area.bounds.Overlaps(view.Window())) {
                list.AddScenery(area.triangles);
            }
        }
    }
}

void Scenery::Dissolve(const Group& group) {
    waiting.insert(waiting.end(), group.pieces.begin(), group.pieces.end());
}

} // namespace tuskhold
