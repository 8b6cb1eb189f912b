#pragma once

#include <filesystem>

namespace tuskhold {

class AssetStore;
class LogSink;

struct PathToolOutput {
    std::filesystem::path routeTable;
    std::filesystem::path drawing;
};

/// Makes the route table and the drawing of the network from the game's assets. Where it throws an `Error` about the
/// network, it has written nothing.
void RunPathTool(AssetStore& assets, const PathToolOutput& output, LogSink& log);

} // namespace tuskhold
