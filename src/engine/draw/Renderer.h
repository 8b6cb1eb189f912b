#pragma once

#include <cstddef>

namespace tuskhold {

class DrawList;

/// What a frame asked of the graphics device.
struct DrawStats {
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
};

/// Turns draw lists into pictures.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws a finished list. Showing the picture is left to whoever owns the window.
    virtual void Draw(const DrawList& list) = 0;

    virtual DrawStats LastFrame() const = 0;
};

} // namespace tuskhold
