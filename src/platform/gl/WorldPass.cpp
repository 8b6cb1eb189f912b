/*
 * Draws into a framebuffer outside the window, with buffers that a subclass supplies, and then
 * copies its colours to the window. `Draw` has to come before `Resolve`, since it sets the size
 * that is copied.
 */
#include "platform/gl/WorldPass.h"

#include "engine/core/Error.h"
#include "engine/draw/DrawList.h"

#include <GLES3/gl3.h>

namespace tuskhold {

WorldPass::WorldPass() : target(glGenFramebuffers, glDeleteFramebuffers) {}

void WorldPass::Draw(const DrawList& list, DrawStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (targetSize != list.GetView().ScreenSize()) {
        targetSize = list.GetView().ScreenSize();
        AttachBuffers(targetSize);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw Error("the graphics driver cannot draw a picture of {}x{}", targetSize.x, targetSize.y);
        }
    }
    glEnable(GL_DEPTH_TEST);
    Fill(list, stats);
    // What is painted after this is still tested against the world's depths but no longer changes
    // them.
    glDepthMask(GL_FALSE);
}

void WorldPass::Resolve() const {
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace tuskhold
