/*
 * Declares the world pass that draws on the graphics device, holding the program, stream,
 * renderbuffers and triangle lists that it uses again for each frame.
 */
#pragma once

#include "engine/draw/Triangles.h"
#include "platform/gl/WorldPass.h"

namespace tuskhold {

/// Has the graphics device draw the world, multisampled.
class DeviceWorldPass : public WorldPass {
public:
    DeviceWorldPass();

private:
    void AttachBuffers(glm::ivec2 size) override;
    void Fill(const DrawList& list, DrawStats& stats) override;
    void DrawTriangles(const TriangleList& list, DrawStats& stats) const;

    GlProgram program;
    GlStream stream;
    GlName colors;
    GlName depths;
    unsigned colorFormat;
    Triangles triangles;
};

} // namespace tuskhold
