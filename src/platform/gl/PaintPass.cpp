/*
 * Paints flat batches of triangles in the order given: plain colour, sprites or glyphs. `Start`
 * must come first in a frame, as it uploads the vertices and indices that the batches of each
 * later `Paint` point into. For each batch, `Paint` picks a program by its texture, binds the
 * texture, sets the clip and draws. Colours are expected with their alpha already multiplied in.
 */
#include "platform/gl/PaintPass.h"

#include "engine/draw/Texture.h"

#include <GLES3/gl3.h>

namespace tuskhold {
namespace {

// Positions are in pixels from the lower left corner: on a screen 1080 wide, x = 540 becomes 540 /
// 1080 * 2 - 1 = 0, the middle.
constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
uniform vec2 textureExtent;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 edge;
out vec2 place;
out vec4 tint;
flat out vec2 ramp;
void main() {
    // Held within the depth range, so that nothing flat is ever cut off by it.
    gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, clamp(position.z, -0.999, 0.999), 1.0);
    place = texel / textureExtent;
    tint = color;
    ramp = edge;
})";

constexpr const char* PlainShader = R"(
in vec4 tint;
out vec4 pixel;
void main() {
    pixel = tint;
})";

// The bias prefers the sharper of two mip levels, which costs half of what blending them would.
constexpr const char* SpriteShader = R"(
uniform sampler2D image;
in vec2 place;
in vec4 tint;
out vec4 pixel;
void main() {
    pixel = tint * texture(image, place, -0.3);
})";

// The ramp turns the field into coverage. With a ramp of 8 and -3.5, a field of 0.5 gives 0.5,
// while 0.4375 and less give 0 and 0.5625 and more give 1.
constexpr const char* GlyphShader = R"(
uniform sampler2D field;
in vec2 place;
in vec4 tint;
flat in vec2 ramp;
out vec4 pixel;
void main() {
    pixel = tint * clamp(texture(field, place).r * ramp.x + ramp.y, 0.0, 1.0);
})";

void ApplyClip(const std::optional<Box2>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 corner = glm::round(clip->min);
    // The size is taken between rounded edges, so clips that share an edge meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21, 11 wide. A box turned inside out is held at 0, as GL rejects
    // negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

PaintPass::PaintPass(GlTextures& copies)
    : textures(copies), plainProgram(VertexShader, PlainShader), spriteProgram(VertexShader, SpriteShader),
      glyphProgram(VertexShader, GlyphShader), stream(sizeof(PaintVertex), {{3, offsetof(PaintVertex, position)},
                                                                            {2, offsetof(PaintVertex, texel)},
                                                                            {4, offsetof(PaintVertex, color), true},
                                                                            {2, offsetof(PaintVertex, edge)}}) {}

void PaintPass::Start(const DrawList& list) {
    screenSize = list.GetView().ScreenSize();
    stream.Fill(std::as_bytes(std::span(list.Vertices())), std::as_bytes(std::span(list.Indices())));
}

void PaintPass::Paint(std::span<const PaintBatch> batches, DrawStats& stats) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    glEnable(GL_BLEND);
    // The source is added whole because its alpha is already multiplied in; multiplying again
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const PaintBatch& batch : batches) {
        const GlProgram& program = ProgramFor(batch.texture);
        program.Use();
        // Uniforms belong to a program, so they are set after `Use`, on the one that this batch
        // draws with.
        program.Set("screenSize", screenSize);
        if (batch.texture != nullptr) {
            textures.Bind(*batch.texture, batch.pixelsPerTexel);
            // The full size is right even for a halved copy, since the shader only needs the place
            // as a fraction of the picture.
            program.Set("textureExtent", batch.texture->Size());
        }
        ApplyClip(batch.clip);
        stream.Draw(batch.firstIndex, batch.indexCount);
        ++stats.drawCalls;
        stats.triangles += batch.indexCount / 3;
    }
    // The scissor also limits `glClear` and resolving, so a clip left on would cut into what is
    // drawn next.
    ApplyClip(std::nullopt);
}

// The choice rests on the texture alone: none means plain colour, a colour picture is a sprite,
// and the rest are glyph fields.
const GlProgram& PaintPass::ProgramFor(const Texture* texture) const {
    if (texture == nullptr) {
        return plainProgram;
    }
    return texture->Format() == Texture::eFormat::Color ? spriteProgram : glyphProgram;
}

} // namespace tuskhold
