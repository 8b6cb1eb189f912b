#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tuskhold {

/// What the command line asks for.
struct Options {
    /// Nothing when it asked for the help or the version, which has then been printed.
    /// Throws an `Error` when it is wrong.
    static std::optional<Options> Parse(int argumentCount, const char* const* arguments);

    std::optional<std::filesystem::path> dataFolder;
    std::optional<glm::ivec2> windowSize;
    std::vector<std::string> messageBox; ///< A title and a text to show in place of the game.
};

} // namespace tuskhold
