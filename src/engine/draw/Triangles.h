#pragma once

#include "engine/draw/Mesh.h"

namespace tuskhold {

/// Flat-coloured triangles in the world. Each has the colour of its last vertex.
struct TriangleList {
    struct Vertex {
        Vec3 position{0};
        glm::u8vec4 color{0};
    };

    void Append(const TriangleList& more);

    std::vector<Vertex> vertices;
    std::vector<Face> faces;
};

/// Meshes placed, lit and rid of their back faces, so that a whole frame's worth goes out in three draw calls.
///
/// Doing this here pays even without a graphics card: a software rasteriser spends many times longer on a vertex or a
/// back face than it takes to spare it one.
struct Triangles {
    /// Adds the faces that show to a camera looking along `forward`.
    void AddBody(const Mesh& mesh, const Mat4& world, const Vec3& forward);

    /// Adds the shadow of every face that the sun meets.
    void AddExactShadow(const Mesh& mesh, const Mat4& world);

    /// Adds a convex shadow of at most eight corners.
    void AddRoughShadow(const Mesh& mesh, const Mat4& world);

    void Append(const Triangles& more);
    void Clear();

    TriangleList solid;
    TriangleList shadows; ///< They overlap, and must darken each pixel only once.
    TriangleList blended;
};

} // namespace tuskhold
