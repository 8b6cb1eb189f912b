#pragma once

#include "platform/gl/GlRenderer.h"
#include "platform/sdl/Window.h"

namespace tuskhold {

/// The real renderer, on a window that nobody sees and that needs no display. One at a time.
class OffscreenDisplay {
public:
    explicit OffscreenDisplay(glm::ivec2 size);

    glm::ivec2 Size() const { return window.PixelSize(); }
    GlRenderer& Gl() { return renderer; }

private:
    Window window;
    GlRenderer renderer;
};

} // namespace tuskhold
