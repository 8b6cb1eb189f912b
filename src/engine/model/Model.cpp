/*
 * Places a loaded model's nodes for the current clip and time, and draws their meshes. The asset
 * is shared and stays unchanged; a Model holds just its clip, time and drawing options, and works
 * out the node matrices anew on each visit. Static models are handed to the scenery, which can ask
 * for their placed meshes, and the others draw themselves. Sockets read the same pose to carry
 * objects along with a node.
 */
#include "engine/model/Model.h"

#include "engine/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/model/ModelAsset.h"
#include "engine/scene/Fields.h"

#include <memory_resource>

namespace tuskhold {
namespace {

using LiveSockets = Observers<ModelSocket>;

} // namespace

void Model::Declare(Fields& fields) {
    std::string file;
    fields.Required("file", file);
    const std::string address = "Model/" + file + ".glb";
    if (!App().Assets().Exists(address)) {
        fields.Fail("file", "there is no " + address);
    }
    asset = &App().Assets().Load<ModelAsset>(address);
    fields.Optional("shadow", castsShadow);
    fields.Optional("static", isStatic);
    fields.Optional("sortingLayer", sorting.layer);
    fields.Optional("order", sorting.order);
}

void Model::OnEnable() {
    if (isStatic) {
        App().Get<DrawSystem>().GetScenery().Add(*this);
    } else {
        Drawable::OnEnable();
    }
}

void Model::OnDisable() {
    if (isStatic) {
        App().Get<DrawSystem>().GetScenery().Remove(*this);
    } else {
        Drawable::OnDisable();
    }
}

template <class Visit>
void Model::VisitMeshes(const Visit& visit) const {
    const std::vector<NodeMotion>& motion = Motion();
    const Mat4& root = Object().WorldMatrix();

    // On the stack, for all but the largest models: memory of its own would have left the cache since the last frame.
    constexpr std::size_t UsualNodes = 64;
    // Room for 64 matrices of 64 bytes, or 4096 bytes; a larger model takes its memory from the
    // default resource.
    alignas(Mat4) std::byte room[UsualNodes * sizeof(Mat4)]; // NOLINT(*-avoid-c-arrays): must not be cleared
    std::pmr::monotonic_buffer_resource stack(room, sizeof room);
    std::pmr::vector<Mat4> worlds(&stack);
    // Growing would move the matrices while one is passed on as a parent, and a monotonic resource
    // would not reuse the old block.
    worlds.reserve(asset->nodes.size());

    for (std::size_t index = 0; index < asset->nodes.size(); ++index) {
        const ModelAsset::Node& node = asset->nodes[index];
        // A parent always stands before its children in the asset, so its matrix is already there.
        const Mat4& world =
            worlds.emplace_back(motion[index].MatrixAt(time, node.parent ? worlds[*node.parent] : root));
        // A scale of zero on any axis makes the determinant zero. The matrix is stored all the
        // same, because children look it up by index.
        if (node.mesh && glm::determinant(glm::mat3(world)) != 0) {
            visit(asset->meshes[*node.mesh], world);
        }
    }
}

void Model::Draw(DrawList& list) {
    const View& view = list.GetView();
    const Vec3 origin = Object().Position();
    const float reach = asset->reach * LargestScale(Object().WorldMatrix());
    // A model outside the window must still be drawn while its shadow may fall inside.
    if (!view.Sees(origin, reach) && !(castsShadow && view.SeesShadowOf(origin, reach))) {
        return;
    }
    // World models join the list's meshes, while those on other layers are painted as bodies under
    // their own sorting.
    if (sorting.layer == eSortingLayer::World) {
        VisitMeshes([&](const Mesh& mesh, const Mat4& world) { list.AddMesh(mesh, world, castsShadow); });
        return;
    }
    Triangles bodies;
    VisitMeshes([&](const Mesh& mesh, const Mat4& world) { bodies.Add({&mesh, world}, view.Forward()); });
    list.SetSorting(sorting);
    list.PaintBodies(bodies);
}

std::vector<PlacedMesh> Model::PlacedMeshes() const {
    std::vector<PlacedMesh> placed;
    VisitMeshes([&](const Mesh& mesh, const Mat4& world) {
        placed.push_back({.mesh = &mesh, .world = world, .shadow = castsShadow ? eShadow::Exact : eShadow::None});
    });
    return placed;
}

const std::vector<Clip>& Model::Clips() const {
    return asset->clips;
}

void Model::SetClipTime(std::size_t clipIndex, float clipTime) {
    clip = clipIndex;
    time = clipTime;
}

const std::vector<NodeMotion>& Model::Motion() const {
    return clip ? asset->motions[*clip] : asset->rest;
}

void Model::PlaceAtNode(SceneObject& object, std::size_t node) const {
    Vec4 position{0, 0, 0, 1};
    Quat rotation = NoRotation;
    // Climbs from the node to its root, applying each node's own motion on the way. A node at (1,
    // 0, 0) under an unturned, unscaled parent at (0, 2, 0) ends at (1, 2, 0).
    for (std::optional link = node; link; link = asset->nodes[*link].parent) {
        position = Motion()[*link].MatrixAt(time) * position;
        rotation = Motion()[*link].RotationAt(time) * rotation;
    }
    object.SetPosition(Object().TransformPoint(position));
    object.SetRotation(Object().Rotation() * rotation);
}

void ModelSocket::Declare(Fields& fields) {
    std::string name;
    fields.Required("node", name);
    // The search starts at the parent, so a Model on the socket's own object does not count.
    model = Object().Parent() != nullptr ? Object().Parent()->GetInParents<Model>() : nullptr;
    if (model == nullptr) {
        fields.Fail("node", "there is no Model above this object");
    }
    const std::optional<std::size_t> found = model->Asset().FindNode(name);
    if (!found) {
        fields.Fail("node", "the model has no node \"" + name + "\"");
    }
    node = *found;
}

void ModelSocket::OnEnable() {
    App().Get<LiveSockets>().Add(*this);
    // Places the object at once, so that it need not wait for the next FollowAll.
    Follow();
}

void ModelSocket::OnDisable() {
    App().Get<LiveSockets>().Remove(*this);
}

void ModelSocket::FollowAll() {
    App().Get<LiveSockets>().Notify(&ModelSocket::Follow);
}

void ModelSocket::Follow() {
    model->PlaceAtNode(Object(), node);
}

} // namespace tuskhold
