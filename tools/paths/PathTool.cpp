/*
 * Turns the game's table assets and the station's template into two files: a table of routes as
 * JSON and a drawing of the node network as SVG. The text of the node table is read once and feeds
 * both. Both results are finished in memory before the first file is opened, so an error while
 * reading or searching leaves earlier files as they were.
 */
#include "paths/PathTool.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Fields.h"
#include "foundation/tables/EconomyTables.h"
#include "paths/PathDrawer.h"
#include "paths/RouteTable.h"

#include <fstream>

namespace tuskhold {
namespace {

constexpr const char* StationTemplate = "Template/Camp/Station.yaml";

template <class Table>
std::string TableText(const AssetStore& assets) {
    // The address comes from the name of the table's type, so renaming the type means renaming the
    // asset.
    const std::string address = fmt::format("Table/{}.json", TypeName<Table>());
    if (!assets.Exists(address)) {
        throw Error("{} Not Exists", address);
    }
    return assets.ReadFile(address);
}

template <class Table>
std::vector<std::string> IdsOf(const AssetStore& assets) {
    return Table(TableText<Table>(assets)).GetListID();
}

StationMarks ReadStation(AssetStore& assets) {
    const DataNode* station = assets.Load<DataNode>(StationTemplate).Find("StationObject");
    if (station == nullptr) {
        throw Error("{} has no StationObject", StationTemplate);
    }
    Fields fields({*station});
    StationMarks marks;
    marks.grid.Declare(fields);
    fields.Required("ParticlePos", marks.particlePos);
    return marks;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, text still in the buffer would go out in the destructor, where a full
    // disk raises no error.
    if (!(file << text << std::flush)) {
        throw Error("Cannot write {}", path.string());
    }
}

} // namespace

void RunPathTool(AssetStore& assets, const PathToolOutput& output, LogSink& log) {
    const std::string nodes = TableText<PathNodeTable>(assets);
    const Destinations destinations{IdsOf<GateTable>(assets), IdsOf<TrainingTable>(assets),
                                    IdsOf<ExpeditionTable>(assets)};
    const std::string routeTable = MakeRouteTable(PathNodeTable(nodes), destinations, log);

    PathDrawer drawer;
    drawer.LoadJson(nodes);
    const std::string drawing = drawer.ToSvg(ReadStation(assets));

    Write(output.routeTable, routeTable);
    Write(output.drawing, drawing);
}

} // namespace tuskhold
