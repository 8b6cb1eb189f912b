#pragma once

#include "engine/draw/Mesh.h"

namespace tuskhold {

enum class eShadow {
    None,
    Rough, ///< One convex outline of at most eight corners.
    Exact  ///< Every face that the sun meets.
};

/// A mesh where it stands this frame.
struct PlacedMesh {
    const Mesh* mesh = nullptr;
    Mat4 world{1};
    bool showsBody = true;
    eShadow shadow = eShadow::None;
};

/// Flat-coloured triangles in the world. Each has the colour of its last vertex.
struct TriangleList {
    struct Vertex {
        Vec3 position{0};
        glm::u8vec4 color{0};
    };

    void Append(const TriangleList& more);
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<Face> faces;
};

/// Meshes placed, lit and rid of their back faces, so that a whole frame's worth goes out in a few draw calls.
struct Triangles {
    /// Adds the faces that show to a camera looking along `forward`, and the shadow.
    void Add(const PlacedMesh& placed, const Vec3& forward);
    void Append(const Triangles& more);
    void Clear();
    std::size_t FaceCount() const { return solid.faces.size() + shadows.faces.size() + blended.faces.size(); }

    TriangleList solid;
    TriangleList shadows; ///< They overlap, and must darken each pixel only once.
    TriangleList blended;
};

} // namespace tuskhold
