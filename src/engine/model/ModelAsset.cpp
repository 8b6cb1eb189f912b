/*
 * Turns a binary glTF file into a ModelAsset: meshes of flat-coloured facets, a tree of nodes with
 * a rest pose, and clips. Load parses the bytes and passes them to ModelReader, which reads
 * meshes, then nodes, then clips, since each step relies on the one before. Points and rotations
 * are mirrored in z as they are read. Every motion also widens the model's reach, the bound used
 * for culling. Anything unfit throws, and Load adds the address to the message.
 */
#include "engine/model/ModelAsset.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tuskhold {
namespace {

// The file's space is right-handed. Mirroring z takes its points and its rotations into ours.
constexpr Vec4 MirrorPoint{1, 1, -1, 1};
// Mirroring z leaves a turn about z as it is and reverses turns about x and y, hence the signs of
// those two parts of the quaternion.
constexpr Vec4 MirrorRotation{-1, -1, 1, 1};

template <class T>
float NumberAt(const unsigned char* bytes, bool isNormalized) {
    T number{};
    // Copied bytewise, because the bytes need not be aligned for the type.
    std::memcpy(&number, bytes, sizeof number);
    // A normalized byte of 51 becomes 51 / 255 = 0.2, and 255 becomes 1.
    return isNormalized ? static_cast<float>(number) / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

float ComponentAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return NumberAt<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return NumberAt<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return NumberAt<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return NumberAt<std::uint8_t>(bytes, accessor.normalized);
    default:
        throw Error("signed integers are not supported");
    }
}

/// The numbers of a node's or a material's property, or `otherwise` where it has none.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 otherwise) {
    // Copies at most four numbers. A translation has three, so w keeps its value from the default.
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), Vec4::length()), &otherwise.x);
    return otherwise;
}

eFinish FinishOf(const tinygltf::Material& material) {
    // Blending is tested first, so a material that is both blended and unlit counts as Blended.
    if (material.alphaMode == "BLEND") {
        return eFinish::Blended;
    }
    return material.extensions.contains("KHR_materials_unlit") ? eFinish::Unlit : eFinish::Lit;
}

glm::u8vec4 DisplayColor(const Vec4& linear) {
    constexpr float FullChannel = 255;
    constexpr float Gamma = 2.4F;
    // Alpha is scaled but not gamma-encoded. Adding a half makes the cut to whole numbers round to
    // the nearest: 127.6 becomes 128.1 and so 128.
    return glm::convertLinearToSRGB(linear, Gamma) * FullChannel + 0.5F;
}

void ReadExtras(const tinygltf::Value& extras, Clip& clip) {
    if (!extras.IsObject()) {
        return;
    }
    // A missing key reads as false, an empty string or an empty list, so each of these is
    // optional; an event's time and name are not.
    clip.isLooping = extras.Get("loop").Get<bool>();
    clip.next = extras.Get("next").Get<std::string>();
    for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
        if (!event.Has("time") || !event.Has("name")) {
            throw Error("an event of clip \"{}\" lacks its time or name", clip.name);
        }
        clip.events.push_back({static_cast<float>(event.Get("time").GetNumberAsDouble()),
                               event.Get("name").Get<std::string>(), event.Get("argument").Get<std::string>()});
    }
}

/// How far a model's points get from its origin in one motion, at the very most.
float ReachOf(const ModelAsset& model, const ModelAsset::Motion& motion) {
    const auto largest = [](const Channel& channel, auto measure) {
        // Needs at least one value in the channel, which holds for rest poses and for accessors
        // that Elements accepts.
        return measure(std::ranges::max(channel.values, {}, measure));
    };
    const auto length = [](const Vec4& value) { return glm::length(Vec3(value)); };
    const auto stretch = [](const Vec4& value) {
        return std::max({std::abs(value.x), std::abs(value.y), std::abs(value.z)});
    };

    float reach = 0;
    std::vector<float> childReach(model.nodes.size());
    // Runs backwards, because children stand after their parents: a node's childReach is complete
    // when its turn comes.
    for (std::size_t index = model.nodes.size(); index-- > 0;) {
        const ModelAsset::Node& node = model.nodes[index];
        float own = childReach[index];
        if (node.mesh) {
            own = std::max(own, glm::length(model.meshes[*node.mesh].center) + model.meshes[*node.mesh].radius);
        }
        float& outer = node.parent ? childReach[*node.parent] : reach;
        // Rotation keeps lengths and is left out. A node 5 away from its parent, with a scale of 3
        // and contents that reach 2, reaches 5 + 3 * 2 = 11. The largest position and scale may
        // come from different keys, so this can be too large but not too small.
        outer = std::max(outer, largest(motion[index].position, length) + largest(motion[index].scale, stretch) * own);
    }
    return reach;
}

/// Turns a parsed file into a model. It throws whatever is wrong with the file.
class ModelReader {
public:
    explicit ModelReader(const tinygltf::Model& parsed) : file(parsed), placeOfNode(parsed.nodes.size()) {}

    // Callable on a temporary reader alone, as it moves the finished model out. Meshes must be
    // read before nodes, which check their mesh index, and nodes before clips, which start from
    // the rest pose.
    ModelAsset Read() && {
        for (const tinygltf::Mesh& mesh : file.meshes) {
            std::vector<Facet> facets;
            for (const tinygltf::Primitive& primitive : mesh.primitives) {
                ReadFacets(primitive, facets);
            }
            model.meshes.emplace_back(facets);
        }
        // A file without a default scene gives -1, which selects the first one. Nodes outside the
        // scene get no place.
        for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) {
            ReadNode(root, std::nullopt);
        }
        model.reach = ReachOf(model, model.rest);
        for (const tinygltf::Animation& animation : file.animations) {
            ReadClip(animation);
            model.reach = std::max(model.reach, ReachOf(model, model.motions.back()));
        }
        return std::move(model);
    }

private:
    /// An accessor's elements, each filled up with ones.
    std::vector<Vec4> Elements(int index) const {
        const tinygltf::Accessor& accessor = file.accessors.at(index);
        // An accessor without a buffer view has the index -1, which turns into a huge number, and
        // at() throws.
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
        const int width = std::min(tinygltf::GetNumComponentsInType(accessor.type), Vec4::length());
        const int componentBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // A count of zero must be caught first, or count - 1 would wrap around. Keeping start and
        // count within the buffer's size bounds the numbers before they are multiplied. Three
        // elements of 12 bytes from byte 0 need 0 + 2 * 12 + 12 = 36 bytes.
        if (accessor.count == 0 || stride <= 0 || std::max(start, accessor.count) > bytes.size() ||
            start + (accessor.count - 1) * stride + width * componentBytes > bytes.size()) {
            throw Error("accessor {} does not lie within its buffer", index);
        }
        // The ones give a colour of three numbers full alpha, and a position a w of 1.
        std::vector<Vec4> elements(accessor.count, Vec4(1));
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int axis = 0; axis < width; ++axis) {
                elements[element][axis] =
                    ComponentAt(&bytes[start + element * stride + axis * componentBytes], accessor);
            }
        }
        return elements;
    }

    // Vertex indices pass through here as floats, which hold whole numbers exactly up to
    // 16,777,216.
    std::vector<float> Numbers(int index) const {
        std::vector<float> numbers;
        for (const Vec4& element : Elements(index)) {
            numbers.push_back(element.x);
        }
        return numbers;
    }

    void ReadFacets(const tinygltf::Primitive& primitive, std::vector<Facet>& facets) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0 || primitive.material < 0) {
            throw Error("a mesh is not made of indexed triangles with a material");
        }
        const tinygltf::Material& material = file.materials.at(primitive.material);
        const eFinish finish = FinishOf(material);
        const Vec4 tint = VectorOr(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        const std::vector<Vec4> positions = Elements(primitive.attributes.at("POSITION"));
        const auto painted = primitive.attributes.find("COLOR_0");
        // Without vertex colours, white leaves the material's tint as it is.
        const std::vector<Vec4> colors =
            painted != primitive.attributes.end() ? Elements(painted->second) : std::vector(positions.size(), Vec4(1));

        const std::vector<float> indices = Numbers(primitive.indices);
        const auto indexAt = [&](std::size_t place) { return static_cast<std::size_t>(indices.at(place)); };
        const auto corner = [&](std::size_t place) { return Vec3(positions.at(indexAt(place)) * MirrorPoint); };
        // The first corner's colour serves for the whole facet. If the indices are not a multiple
        // of three, at() throws on the missing corner.
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            // The mirror turns each triangle inside out, and swapping two corners turns it back.
            facets.push_back({{corner(first), corner(first + 2), corner(first + 1)},
                              DisplayColor(colors.at(indexAt(first)) * tint),
                              finish});
        }
    }

    void ReadNode(int index, std::optional<std::size_t> parent) {
        const tinygltf::Node& source = file.nodes.at(index);
        // Refusing a node that already has a place also ends the recursion if the file's nodes
        // form a loop.
        if (placeOfNode[index] || !source.matrix.empty() || source.mesh >= std::ssize(model.meshes)) {
            throw Error("node \"{}\" is used twice, is placed by a matrix or lacks its mesh", source.name);
        }
        // The node takes its place before its children are read. VisitMeshes and ReachOf depend on
        // parents standing before children.
        const std::size_t place = model.nodes.size();
        placeOfNode[index] = place;
        model.nodes.push_back({source.name, parent, source.mesh < 0 ? std::nullopt : std::optional(source.mesh)});

        // This reference must not be used after the loop below: reading children appends to the
        // same vector and may move its elements.
        NodeMotion& rest = model.rest.emplace_back();
        rest.position.values = {VectorOr(source.translation, Vec4(0)) * MirrorPoint};
        rest.rotation.values = {VectorOr(source.rotation, {0, 0, 0, 1}) * MirrorRotation};
        rest.scale.values = {VectorOr(source.scale, Vec4(1))};
        for (const int child : source.children) {
            ReadNode(child, place);
        }
    }

    Channel ReadChannel(const tinygltf::AnimationSampler& sampler, const Vec4& mirror) const {
        Channel channel{Numbers(sampler.input), Elements(sampler.output), sampler.interpolation == "STEP"};
        // A cubic spline stores three values per key, so 4 keys come with 12 values and are
        // refused here.
        if (channel.values.size() != channel.times.size() || !std::ranges::is_sorted(channel.times)) {
            throw Error("a clip's keys are neither linear nor stepped, or out of order");
        }
        for (Vec4& value : channel.values) {
            value *= mirror;
        }
        // Most channels of most clips only hold a value, and sampling one key is the quickest.
        if (std::ranges::count(channel.values, channel.values.front()) == std::ssize(channel.values)) {
            // The times are dropped along with the other keys, leaving a channel of the same form
            // as the rest pose.
            return {.values = {channel.values.front()}};
        }
        return channel;
    }

    void ReadClip(const tinygltf::Animation& animation) {
        Clip& clip = model.clips.emplace_back();
        clip.name = animation.name;
        ReadExtras(animation.extras, clip);

        // Starts as a copy of the rest pose, so nodes and properties that the clip does not
        // animate keep their rest values.
        ModelAsset::Motion& motion = model.motions.emplace_back(model.rest);
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
            // Throws if the clip moves a node that is not in the scene that was read.
            NodeMotion& node = motion[placeOfNode.at(source.target_node).value()];
            // The clip lasts until the latest key of any of its channels. Elements refuses empty
            // accessors, so there is a last key.
            clip.length = std::max(clip.length, Numbers(sampler.input).back());
            if (source.target_path == "translation") {
                node.position = ReadChannel(sampler, MirrorPoint);
            } else if (source.target_path == "scale") {
                node.scale = ReadChannel(sampler, Vec4(1));
            } else if (source.target_path == "rotation") {
                node.rotation = ReadChannel(sampler, MirrorRotation);
                std::vector<Vec4>& turns = node.rotation.values;
                // A quaternion and its negative are the same rotation, but blending between them
                // would go the long way round. Each key is flipped to the side of the one before
                // it, as already flipped: (0, 0, 0, 1) followed by (0, 0, 0, -1) becomes the same
                // value twice.
                std::partial_sum(turns.begin(), turns.end(), turns.begin(), [](const Vec4& before, const Vec4& turn) {
                    return glm::dot(before, turn) < 0 ? -turn : turn;
                });
            }
        }
    }

    const tinygltf::Model& file;
    std::vector<std::optional<std::size_t>> placeOfNode;
    ModelAsset model;
};

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::Model file;
    std::string problem;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &problem, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the parser's report, so that the message stays on one line.
        throw Error("{}", problem.substr(0, problem.find('\n')));
    }
    return file;
}

} // namespace

ModelAsset ModelAsset::Load(AssetStore& store, const std::string& address) {
    const std::string bytes = store.ReadFile(address);
    try {
        // The reader refers to the parsed file without owning it. The temporary lives until the
        // end of this expression, so the two calls must not be split apart.
        return ModelReader(Parse(bytes)).Read();
    } catch (const std::exception& problem) {
        throw Error("{}: not a usable model ({})", address, problem.what());
    }
}

std::optional<std::size_t> ModelAsset::FindNode(std::string_view name) const {
    // If several nodes share a name, the first in the asset's order, parents before children, is
    // taken.
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? std::nullopt : std::optional(found - nodes.begin());
}

} // namespace tuskhold
