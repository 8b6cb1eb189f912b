#pragma once

#include "engine/animation/Clip.h"
#include "engine/draw/DrawSystem.h"

namespace tuskhold {

struct ModelAsset;
struct NodeMotion;

/// Shows a model file at its object, in the pose that the animator beside it has reached.
class Model : public Drawable, public ClipSource, private SceneryPiece {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    const std::vector<Clip>& Clips() const override;
    void SetClipTime(std::size_t clipIndex, float clipTime) override;

    const ModelAsset& Asset() const { return *asset; }

    eSortingLayer SortingLayer() const { return sorting.layer; }
    void SetSortingLayer(eSortingLayer layer) { sorting.layer = layer; }

    /// Its meshes where they stand now.
    std::vector<PlacedMesh> PlacedMeshes() const override;

    /// Puts `object` where a node is now, and turns it likewise.
    void PlaceAtNode(SceneObject& object, std::size_t node) const;

private:
    const std::vector<NodeMotion>& Motion() const;

    /// Calls `visit` with each mesh that is not scaled away, and its world matrix in the current pose.
    template <class Visit>
    void VisitMeshes(const Visit& visit) const;

    const ModelAsset* asset = nullptr;
    std::optional<std::size_t> clip;
    float time = 0;
    bool castsShadow = true;
    bool isStatic = false;
    Sorting sorting{eSortingLayer::World};
};

/// Keeps its object at a node of the nearest model above it, whether or not that is seen.
class ModelSocket : public Component {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Catches every live socket up with its model. The frame does this after the animators.
    static void FollowAll();

private:
    void Follow();

    const Model* model = nullptr;
    std::size_t node = 0;
};

} // namespace tuskhold
