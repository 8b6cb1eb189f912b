/*
 * Searches a route for each pair of nodes that an orc may travel between and returns them all as
 * JSON text. MakeRouteTable first checks that the connections lead to nodes that exist, then hands
 * one Routes to the Add functions, which ask for the pairs of one stage of an orc's visit. Routes
 * files what it finds under the id of the pair, so a pair asked for twice is searched once. A
 * missing node or a pair without a path throws and ends the run.
 */
#include "paths/RouteTable.h"

#include "engine/core/Error.h"
#include "paths/PathManager.h"
#include "simulation/path/NodeNames.h"
#include "simulation/path/PathTable.h"

#include <nlohmann/json.hpp>

namespace tuskhold {
namespace {

void RequireNode(const PathNodeTable& nodes, const std::string& id) {
    if (!nodes.Contains(id)) {
        throw Error("The node table has no node \"{}\"", id);
    }
}

class Routes {
public:
    Routes(const PathNodeTable& network, LogSink& log) : nodes(network), search(network, log) {}

    const std::vector<std::string>& Add(const std::string& start, const std::string& goal) {
        RequireNode(nodes, start);
        RequireNode(nodes, goal);
        // A new pair starts as an empty route, which marks it as not searched yet. A found route
        // holds at least one node, so it is never searched again.
        std::vector<std::string>& route = routes[PathTable::RouteID(start, goal)];
        if (route.empty()) {
            route = search.FindPath(start, goal);
        }
        if (route.empty()) {
            throw Error("No path leads from \"{}\" to \"{}\"", start, goal);
        }
        return route;
    }

    /// One route a line, so that a change to the network makes a readable difference.
    std::string ToJson() const {
        std::string rows;
        for (const auto& [id, route] : routes) {
            // The comma leads every row but the first, because JSON allows none after the last.
            rows += fmt::format("{}\n  {}: {{\"Path\": {}}}", rows.empty() ? "" : ",", nlohmann::json(id).dump(),
                                nlohmann::json(route).dump());
        }
        return "{" + rows + "\n}\n";
    }

private:
    const PathNodeTable& nodes;
    PathManager search;
    IdMap<std::vector<std::string>> routes;
};

void AddArrivals(Routes& routes, const Destinations& destinations) {
    routes.Add(NodeNames::ShipLanding, NodeNames::ShipMeetingPoint);
    routes.Add(NodeNames::AirshipLanding, NodeNames::AirshipMeetingPoint);
    for (const std::string& gate : destinations.gates) {
        routes.Add(NodeNames::ShipMeetingPoint, NodeNames::GateFront(gate));
        routes.Add(NodeNames::AirshipMeetingPoint, NodeNames::GateFront(gate));
        routes.Add(NodeNames::GateFront(gate), NodeNames::TurnedAwayExit);
    }
}

/// From a gate or a ground an orc goes on to any other ground, or to the station.
void AddOnwardFrom(const std::vector<std::string>& starts, Routes& routes, const Destinations& destinations) {
    // With three grounds, a gate gets four routes, three to the grounds and one to the station. A
    // ground gets three, since it skips itself.
    for (const std::string& start : starts) {
        for (const std::string& ground : destinations.grounds) {
            if (ground != start) {
                routes.Add(start, ground);
            }
        }
        routes.Add(start, NodeNames::Station);
    }
}

/// An orc on its way to a vehicle may have to turn back at any node.
void AddExpeditions(Routes& routes, const Destinations& destinations) {
    for (const std::string& ground : destinations.grounds) {
        for (const std::string& vehicle : destinations.vehicles) {
            // The route includes both ends, so one of four nodes asks for four ways back. The loop
            // reads a route inside the map while Add puts in more, so it relies on IdMap keeping
            // its values in place as it grows.
            for (const std::string& passed : routes.Add(ground, vehicle)) {
                routes.Add(passed, NodeNames::Station);
            }
        }
    }
}

} // namespace

std::string MakeRouteTable(const PathNodeTable& nodes, const Destinations& destinations, LogSink& log) {
    // No pair below names this node, so Add would not notice that it is missing.
    RequireNode(nodes, NodeNames::GraduateExit);
    for (const std::string& id : nodes.GetListID()) {
        for (const std::string& neighbour : nodes.ConnectNodes(id)) {
            RequireNode(nodes, neighbour);
        }
    }

    Routes routes(nodes, log);
    AddArrivals(routes, destinations);
    AddOnwardFrom(destinations.gates, routes, destinations);
    AddOnwardFrom(destinations.grounds, routes, destinations);
    AddExpeditions(routes, destinations);
    return routes.ToJson();
}

} // namespace tuskhold
