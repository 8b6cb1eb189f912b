#pragma once

#include "simulation/path/PathNodeTable.h"

namespace tuskhold {

/// The things in the camp that have a node under their own id.
struct Destinations {
    std::vector<std::string> gates;
    std::vector<std::string> grounds;
    std::vector<std::string> vehicles;
};

/// The text of the route table: a route for every pair of nodes that an orc can ask for. Throws an `Error` that names a
/// node that is missing or a pair with no path.
std::string MakeRouteTable(const PathNodeTable& nodes, const Destinations& destinations, LogSink& log);

} // namespace tuskhold
