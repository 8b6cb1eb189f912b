/*
 * Draws the world into multisampled colour and depth-stencil buffers. `Fill` has the draw list
 * sort its triangles into solid, shadow and blended ones, and draws them in that order: solid
 * faces lay down the depths, and the other two leave them untouched. The three lists share one
 * program and one stream, which `DrawTriangles` refills for each list. `AttachBuffers` works on
 * whichever framebuffer is bound.
 */
#include "platform/gl/DeviceWorldPass.h"

#include "engine/draw/DrawList.h"

#include <GLES3/gl3.h>

namespace tuskhold {
namespace {

/// Every ES 3 device offers this many.
constexpr GLsizei Samples = 4;

constexpr const char* VertexShader = R"(
uniform mat4 worldToClip;
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
flat out vec4 faceColor;
void main() {
    gl_Position = worldToClip * position;
    faceColor = color;
})";

constexpr const char* FragmentShader = R"(
flat in vec4 faceColor;
out vec4 pixel;
void main() {
    pixel = faceColor;
})";

using Vertex = TriangleList::Vertex;

/// Samples can be resolved only into a buffer of their own format.
GLenum WindowFormat() {
    // Framebuffer 0 is the window, and it stays bound afterwards. A window with 8 bits of alpha
    // gives GL_RGBA8, one with none GL_RGB8.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

DeviceWorldPass::DeviceWorldPass()
    : program(VertexShader, FragmentShader),
      stream(sizeof(Vertex), {{3, offsetof(Vertex, position)}, {4, offsetof(Vertex, color), true}}),
      colors(glGenRenderbuffers, glDeleteRenderbuffers), depths(glGenRenderbuffers, glDeleteRenderbuffers),
      colorFormat(WindowFormat()) {}

void DeviceWorldPass::AttachBuffers(glm::ivec2 size) {
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Both buffers get the same size and number of samples, without which the framebuffer would be
    // incomplete.
    attach(colors, colorFormat, GL_COLOR_ATTACHMENT0);
    attach(depths, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void DeviceWorldPass::Fill(const DrawList& list, DrawStats& stats) {
    const View& view = list.GetView();
    list.PlaceWorld(triangles);

    // `glClear` heeds the depth mask, which the previous frame left off; the old depths would
    // otherwise survive.
    glDepthMask(GL_TRUE);
    glClearColor(view.Background().r, view.Background().g, view.Background().b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(0, 0, view.ScreenSize().x, view.ScreenSize().y);
    program.Use();
    program.Set("worldToClip", view.WorldToClip());
    glDisable(GL_BLEND);
    DrawTriangles(triangles.solid, stats);

    // The first shadow to reach a sample marks it, and the mark turns all later ones away.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Multiplies what is there by the shadow's colour: 0.5 halves it and 1 leaves it alone.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    // Only a shadow that is really drawn leaves a mark. Where two shadows of 0.5 overlap, the
    // ground is dimmed to 0.5, not to 0.25.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawTriangles(triangles.shadows, stats);
    glDisable(GL_STENCIL_TEST);

    // Colours mix by the alpha of the face, while the alpha in the buffer stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawTriangles(triangles.blended, stats);
}

void DeviceWorldPass::DrawTriangles(const TriangleList& list, DrawStats& stats) const {
    // An empty list costs no upload and does not count as a draw call.
    if (list.faces.empty()) {
        return;
    }
    stream.Fill(std::as_bytes(std::span(list.vertices)), std::as_bytes(std::span(list.faces)));
    stream.Draw(0, list.faces.size() * 3);
    ++stats.drawCalls;
    stats.triangles += list.faces.size();
}

} // namespace tuskhold
