#pragma once

#include "engine/tasks/Task.h"

namespace tuskhold {

/// Puts every glyph of the language's default face into the atlas, a few a frame, so that no text has to wait for its
/// own later. It does nothing when the host has no renderer.
Task PreloadGlyphs();

} // namespace tuskhold
