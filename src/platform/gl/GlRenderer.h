#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/Renderer.h"

#include <memory>

namespace tuskhold {

/// Draws into the window of an OpenGL ES 3 context, which must be current for as long as the renderer lives.
///
/// The window needs 8 bits a colour, and no depth, stencil or multisampling: the renderer brings its own.
class GlRenderer : public Renderer {
public:
    /// What fills the triangles of the lit world. Both give the same picture.
    enum class eWorldDrawer { Device, Processor };

    /// The device, unless it is only the processor in disguise.
    static eWorldDrawer FastestDrawer();

    /// Throws an `Error` when the context cannot do what is needed.
    explicit GlRenderer(eWorldDrawer drawer = FastestDrawer());
    ~GlRenderer() override;

    void Draw(const DrawList& list) override;
    DrawStats LastFrame() const override { return stats; }
    bool Holds(const Texture& texture) const override;
    void Take(const Texture& texture, std::span<const std::uint8_t> texels) override;

    /// Returns once the device has finished all that was drawn.
    static void WaitUntilDrawn();

    /// The picture drawn last. Read it before the window's buffers are swapped.
    Bitmap ReadPicture() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
    glm::ivec2 size{0};
    DrawStats stats;
};

} // namespace tuskhold
