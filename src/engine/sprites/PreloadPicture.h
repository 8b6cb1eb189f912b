#pragma once

#include "engine/tasks/Task.h"

#include <string>

namespace tuskhold {

/// Loads a PNG file, unpacks it beside the frames and hands it to the renderer, so that its first showing costs no more
/// than any other. It takes a frame at least.
Task PreloadPicture(std::string address);

} // namespace tuskhold
