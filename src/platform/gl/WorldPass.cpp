#include "platform/gl/WorldPass.h"

#include "engine/core/Error.h"
#include "engine/draw/DrawList.h"

#include <GLES3/gl3.h>

namespace tuskhold {
namespace {

/// Every ES 3 device offers this many.
constexpr GLsizei Samples = 4;

/// Solid faces go out in slices, so that a software rasteriser's threads fill one while the next is being prepared.
constexpr std::size_t SliceFaces = 28'000;

/// The viewport overhangs the picture by this many pixels, which spares the triangles along its edge being clipped.
constexpr int ViewportMargin = 512;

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
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

WorldPass::WorldPass()
    : program(VertexShader, FragmentShader),
      stream(sizeof(Vertex), {{3, offsetof(Vertex, position)}, {4, offsetof(Vertex, color), true}}),
      target(glGenFramebuffers, glDeleteFramebuffers), colors(glGenRenderbuffers, glDeleteRenderbuffers),
      depths(glGenRenderbuffers, glDeleteRenderbuffers) {}

void WorldPass::Draw(const DrawList& list, DrawStats& stats) {
    Start(list.GetView());
    DrawSolids(list, stats);

    // The first shadow to reach a sample marks it, and the mark turns all later ones away.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawTriangles(triangles.shadows, stats);
    glDisable(GL_STENCIL_TEST);

    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawTriangles(triangles.blended, stats);
}

void WorldPass::Start(const View& view) {
    if (size != view.ScreenSize()) {
        Resize(view.ScreenSize());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDepthMask(GL_TRUE);
    glClearColor(view.Background().r, view.Background().g, view.Background().b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    const glm::ivec2 viewport = size + 2 * margin;
    glViewport(-margin.x, -margin.y, viewport.x, viewport.y);
    program.Use();
    program.Set("worldToClip", Compose(Vec3(0), NoRotation, {Vec2(size) / Vec2(viewport), 1}) * view.WorldToClip());
}

void WorldPass::DrawSolids(const DrawList& list, DrawStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const auto sendSlice = [&] {
        DrawTriangles(triangles.solid, stats);
        triangles.solid.Clear();
        glFlush();
    };

    // The scenery is the quickest to prepare and the slowest to fill, so it goes first.
    triangles.Clear();
    for (const Triangles* area : list.SceneryAreas()) {
        triangles.Append(*area);
    }
    sendSlice();
    for (const PlacedMesh& placed : list.Meshes()) {
        triangles.Add(placed, list.GetView().Forward());
        if (triangles.solid.faces.size() >= SliceFaces) {
            sendSlice();
        }
    }
    sendSlice();
}

void WorldPass::Resolve() const {
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldPass::Resize(glm::ivec2 newSize) {
    size = newSize;
    glm::ivec2 largestViewport{0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &largestViewport.x);
    margin = glm::clamp((largestViewport - size) / 2, 0, ViewportMargin);

    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(colors, WindowFormat(), GL_COLOR_ATTACHMENT0);
    attach(depths, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver cannot draw a picture of {}x{}", size.x, size.y);
    }
}

void WorldPass::DrawTriangles(const TriangleList& list, DrawStats& stats) const {
    if (list.faces.empty()) {
        return;
    }
    stream.Fill(std::as_bytes(std::span(list.vertices)), std::as_bytes(std::span(list.faces)));
    stream.Draw(0, list.faces.size() * 3);
    ++stats.drawCalls;
    stats.triangles += list.faces.size();
}

} // namespace tuskhold
