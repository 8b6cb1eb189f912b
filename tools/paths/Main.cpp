// Writes the route table from the node table, and draws the network. `make paths` runs it.

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "paths/PathTool.h"

#include <cstdlib>

namespace {

// Ignores the level, so warnings and errors alike go to stderr.
class ErrorStream : public tuskhold::LogSink {
public:
    void Write(tuskhold::eLogLevel /*level*/, std::string_view line) override { fmt::print(stderr, "{}\n", line); }
};

} // namespace

int main(int argumentCount, char** arguments) {
    using namespace tuskhold;

    ErrorStream log;
    // The program's own name counts as one, so this asks for two arguments.
    if (argumentCount != 3) {
        log.Write(eLogLevel::Error, "Usage: tuskhold_paths ASSET_FOLDER DRAWING.svg");
        return EXIT_FAILURE;
    }
    // Opening the assets can fail as well as the work on them, so both stand inside. The exit code
    // is what makes `make` stop.
    try {
        const std::filesystem::path folder = arguments[1];
        AssetStore assets({folder});
        RunPathTool(assets, {.routeTable = folder / "Table" / "PathTable.json", .drawing = arguments[2]}, log);
    } catch (const std::exception& failure) {
        log.Write(eLogLevel::Error, failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
