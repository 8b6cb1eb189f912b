#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Triangles.h"
#include "platform/gl/GlObjects.h"

namespace tuskhold {

class View;

/// Draws the lit world into a multisampled target of its own.
class WorldPass {
public:
    WorldPass();

    /// Leaves its target bound and the depth test on, for whatever else stands in the world.
    void Draw(const DrawList& list, DrawStats& stats);

    /// Blends the samples of each pixel into the window, and leaves the window bound.
    void Resolve() const;

private:
    void Resize(glm::ivec2 newSize);
    void Start(const View& view);
    void DrawSolids(const DrawList& list, DrawStats& stats);
    void DrawTriangles(const TriangleList& list, DrawStats& stats) const;

    GlProgram program;
    GlStream stream;
    GlName target;
    GlName colors;
    GlName depths;
    glm::ivec2 size{0};
    glm::ivec2 margin{0};
    Triangles triangles;
};

} // namespace tuskhold
