/*
 * Has the picture drawn in main memory, then uploads its colours and depths into two textures that
 * serve as the buffers of the base class's framebuffer. `WorldPass::Draw` asks for new buffers
 * only when the picture's size changes and fills them on every call, so `Fill` overwrites storage
 * that already fits.
 */
#include "platform/gl/ProcessorWorldPass.h"

#include "engine/draw/DrawList.h"

#include <GLES3/gl3.h>

namespace tuskhold {

ProcessorWorldPass::ProcessorWorldPass()
    : colors(glGenTextures, glDeleteTextures), depths(glGenTextures, glDeleteTextures) {}

void ProcessorWorldPass::AttachBuffers(glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, colors);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ProcessorWorldPass::Fill(const DrawList& list, DrawStats& stats) {
    stats.triangles += rasteriser.Draw(list);

    const glm::ivec2 size = list.GetView().ScreenSize();
    // Depths take two bytes a pixel, so rows of an odd width do not end on GL's default boundary
    // of four: five pixels are 10 bytes, and GL would look for the next row at 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, colors);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rasteriser.Colors().data());
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                    rasteriser.Depths().data());
}

} // namespace tuskhold
