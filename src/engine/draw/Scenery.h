#pragma once

#include "engine/draw/DrawList.h"

namespace tuskhold {

/// Something whose meshes never move.
class SceneryPiece {
public:
    virtual ~SceneryPiece() = default;
    virtual std::vector<PlacedMesh> PlacedMeshes() const = 0;
};

/// The still part of the world, lit once and merged by area. The areas are squares of the camera's plane, so they are
/// culled as tightly as can be, and stay good for as long as the camera does not turn.
class Scenery {
public:
    /// The piece is read when it is next drawn, and must be removed before it is destroyed.
    void Add(const SceneryPiece& piece) { waiting.push_back(&piece); }
    void Remove(const SceneryPiece& piece);

    void Draw(DrawList& list);

private:
    struct Area {
        Box2 bounds = Box2::Empty();
        Triangles triangles;
    };

    /// Pieces that came in the same frame. Late arrivals then cost no more than their own merging.
    struct Group {
        std::vector<const SceneryPiece*> pieces;
        std::vector<Area> areas;
    };

    class Merger;

    void Dissolve(const Group& group);

    std::vector<const SceneryPiece*> waiting;
    std::vector<Group> groups;
    Vec3 right{0};
    Vec3 up{0};
};

} // namespace tuskhold
