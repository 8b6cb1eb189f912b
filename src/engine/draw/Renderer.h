#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tuskhold {

class DrawList;
class Texture;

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

    /// Whether it can paint with the texture at once. Otherwise the first frame that does so has to unpack it.
    virtual bool Holds(const Texture& texture) const = 0;

    /// Takes `texture.Texels()` ahead of need.
    virtual void Take(const Texture& texture, std::span<const std::uint8_t> texels) = 0;
};

} // namespace tuskhold
