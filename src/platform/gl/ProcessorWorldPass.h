#pragma once

#include "platform/gl/WorldPass.h"
#include "platform/raster/Rasteriser.h"

namespace tuskhold {

/// For a machine without a graphics card: has the `Rasteriser` draw the world, and hands its colours and depths to GL.
class ProcessorWorldPass : public WorldPass {
public:
    ProcessorWorldPass();

private:
    void AttachBuffers(glm::ivec2 size) override;
    void Fill(const DrawList& list, DrawStats& stats) override;

    Rasteriser rasteriser;
    GlName colors;
    GlName depths;
};

} // namespace tuskhold
