#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Renderer.h"
#include "platform/gl/GlObjects.h"

#include <map>
#include <memory>

namespace tuskhold {

/// Paints a draw list's sprites and glyphs into whatever target is bound.
class PaintPass {
public:
    PaintPass();

    /// Takes a frame's vertices, and lets go of textures that no longer exist.
    void Start(const DrawList& list);
    void Paint(std::span<const PaintBatch> batches, DrawStats& stats);

private:
    /// The device's copy of a texture.
    struct Copy {
        Copy();

        GlName name;
        std::optional<unsigned> revision;
    };

    const GlProgram& ProgramFor(const Texture* texture) const;
    void Bind(const Texture& texture);

    GlProgram plainProgram;
    GlProgram spriteProgram;
    GlProgram glyphProgram;
    GlStream stream;
    glm::ivec2 screenSize{0};
    std::map<std::weak_ptr<const unsigned>, Copy, std::owner_less<>> copies;
};

} // namespace tuskhold
