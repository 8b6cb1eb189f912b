#pragma once

#include "engine/draw/Renderer.h"
#include "platform/gl/GlObjects.h"

namespace tuskhold {

/// Draws the lit world, with smooth edges, into a target of its own.
class WorldPass {
public:
    WorldPass();
    virtual ~WorldPass() = default;

    /// Leaves its target bound and the depth test on, for whatever else stands in the world.
    void Draw(const DrawList& list, DrawStats& stats);

    /// Copies the target into the window, and leaves the window bound.
    void Resolve() const;

private:
    // The target is bound during both.
    virtual void AttachBuffers(glm::ivec2 size) = 0;
    virtual void Fill(const DrawList& list, DrawStats& stats) = 0;

    GlName target;
    glm::ivec2 targetSize{0};
};

} // namespace tuskhold
