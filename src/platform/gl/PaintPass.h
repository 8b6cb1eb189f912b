#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Renderer.h"
#include "platform/gl/GlObjects.h"
#include "platform/gl/GlTextures.h"

namespace tuskhold {

/// Paints a draw list's sprites and glyphs into whatever target is bound.
class PaintPass {
public:
    explicit PaintPass(GlTextures& copies);

    /// Takes a frame's vertices.
    void Start(const DrawList& list);
    void Paint(std::span<const PaintBatch> batches, DrawStats& stats);

private:
    const GlProgram& ProgramFor(const Texture* texture) const;

    GlTextures& textures;
    GlProgram plainProgram;
    GlProgram spriteProgram;
    GlProgram glyphProgram;
    GlStream stream;
    glm::ivec2 screenSize{0};
};

} // namespace tuskhold
