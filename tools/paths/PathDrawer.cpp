#include "paths/PathDrawer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tuskhold {
namespace {

constexpr float Margin = 16;
constexpr float PixelsPerUnit = 5;

/// A drawing's y runs down.
Vec2 OnPaper(const Vec3& world) {
    return {world.x, -world.z};
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : std::string(1, letter);
    }
    return escaped;
}

std::string DrawStation(const StationMarks& station) {
    constexpr float BurstEdge = 0.5F;
    std::string svg = "<g fill='none' stroke-width='0.25'>\n";
    for (int index = 0; index < StationGrid::Places; ++index) {
        const Vec2 place = OnPaper(station.grid.StandPos(index));
        svg += fmt::format("<circle cx='{}' cy='{}' r='1' stroke='blue'/>\n", place.x, place.y);
    }
    const Vec2 corner = OnPaper(station.particlePos) - BurstEdge / 2;
    return svg + fmt::format("<rect x='{0}' y='{1}' width='{2}' height='{2}' stroke='red'/>\n</g>\n", corner.x,
                             corner.y, BurstEdge);
}

} // namespace

void PathDrawer::LoadJson(std::string_view text) {
    const PathNodeTable table(text);
    pathNodes.clear();
    for (const std::string& id : table.GetListID()) {
        pathNodes.push_back({table.Data(id), id});
    }
}

std::string PathDrawer::ToJson() const {
    auto table = nlohmann::ordered_json::object();
    for (const PathNode& node : pathNodes) {
        table[node.Key] = {{"NodeType", node.NodeType},
                           {"Pos", {{"x", node.Pos.x}, {"y", node.Pos.y}, {"z", node.Pos.z}}},
                           {"ConnectNodes", node.ConnectNodes}};
    }
    return table.dump(2) + "\n";
}

const PathNode* PathDrawer::GetPathNode(std::string_view key) const {
    const auto found = std::ranges::find(pathNodes, key, &PathNode::Key);
    return found == pathNodes.end() ? nullptr : &*found;
}

std::string PathDrawer::ToSvg(const StationMarks& station) const {
    Vec2 low = OnPaper(station.particlePos);
    Vec2 high = low;
    for (const PathNode& node : pathNodes) {
        low = glm::min(low, OnPaper(node.Pos));
        high = glm::max(high, OnPaper(node.Pos));
    }
    const Vec2 corner = low - Margin;
    const Vec2 size = high - low + 2 * Margin;
    const std::string head = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='{2} {3} {4} {5}'>\n"
        "<marker id='arrow' orient='auto' overflow='visible'><path d='M-2-2L2 0L-2 2z' fill='{6}'/></marker>\n"
        "<rect x='{2}' y='{3}' width='{4}' height='{5}' fill='#FBF1DA'/>\n",
        size.x * PixelsPerUnit, size.y * PixelsPerUnit, corner.x, corner.y, size.x, size.y, ColorSingleConnectLine);
    return head + DrawConnections() + DrawStation(station) + DrawNodes() + "</svg>\n";
}

std::string PathDrawer::DrawConnections() const {
    std::string svg = "<g stroke-width='0.5'>\n";
    for (const PathNode& from : pathNodes) {
        for (const std::string& key : from.ConnectNodes) {
            const PathNode* to = GetPathNode(key);
            const bool isBothWays = to != nullptr && std::ranges::count(to->ConnectNodes, from.Key) > 0;
            if (to == nullptr || (isBothWays && to < &from)) {
                continue;
            }
            const Vec2 start = OnPaper(from.Pos);
            const Vec2 end = OnPaper(to->Pos);
            const Vec2 middle = (start + end) / 2.0F;
            svg += fmt::format("<path d='M{} {}L{} {}L{} {}' stroke='{}'{}/>\n", start.x, start.y, middle.x, middle.y,
                               end.x, end.y, isBothWays ? ColorBothConnectLine : ColorSingleConnectLine,
                               isBothWays ? "" : " marker-mid='url(#arrow)'");
        }
    }
    return svg + "</g>\n";
}

std::string PathDrawer::DrawNodes() const {
    std::string svg = fmt::format("<g fill='{}' font-family='sans-serif' font-size='2.4'>\n", ColorNodeKey);
    for (const PathNode& node : pathNodes) {
        const Vec2 at = OnPaper(node.Pos);
        svg += fmt::format("<circle cx='{0}' cy='{1}' r='0.8'/><text x='{0}' y='{1}' dx='0.8' dy='-1.2'>{2}</text>\n",
                           at.x, at.y, Escaped(node.Key));
    }
    return svg + "</g>\n";
}

} // namespace tuskhold
