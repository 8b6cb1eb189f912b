/*
 * Keeps the node table as a list, writes it back as JSON and draws it as SVG. Loading replaces the
 * list; writing and drawing take it as it stands, with any edits made in between. A drawing is
 * framed around the nodes first, then built up from connections, station and labelled nodes, so
 * that later layers cover earlier ones. Positions all pass through OnPaper, which keeps the layers
 * in line.
 */
#include "paths/PathDrawer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tuskhold {
namespace {

// In world units, like everything inside the drawing. Only the outer width and height are scaled,
// so this margin shows as 80 pixels.
constexpr float Margin = 16;
constexpr float PixelsPerUnit = 5;

/// A drawing's y runs down.
Vec2 OnPaper(const Vec3& world) {
    // World height is dropped, and z is negated so that +z points up: (1, 2, 3) lands at (1, -3).
    return {world.x, -world.z};
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // Enough for text between tags, but not for an attribute, where quotes would matter too.
        // Going letter by letter keeps the added ampersands from being escaped again.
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
    // The position is the square's centre, but SVG places a rectangle by its corner, so half an
    // edge comes off: 10 becomes 9.75.
    const Vec2 corner = OnPaper(station.particlePos) - BurstEdge / 2;
    return svg + fmt::format("<rect x='{0}' y='{1}' width='{2}' height='{2}' stroke='red'/>\n</g>\n", corner.x,
                             corner.y, BurstEdge);
}

} // namespace

void PathDrawer::LoadJson(std::string_view text) {
    // Read before the list is cleared, so that a text which makes this throw leaves the old nodes
    // in place.
    const PathNodeTable table(text);
    pathNodes.clear();
    for (const std::string& id : table.GetListID()) {
        pathNodes.push_back({table.Data(id), id});
    }
}

std::string PathDrawer::ToJson() const {
    // The ordered kind keeps the nodes in list order, where the plain one would sort them by key.
    // Of two nodes with the same key, the later one's data replaces the earlier one's.
    auto table = nlohmann::ordered_json::object();
    for (const PathNode& node : pathNodes) {
        table[node.Key] = {{"NodeType", node.NodeType},
                           {"Pos", {{"x", node.Pos.x}, {"y", node.Pos.y}, {"z", node.Pos.z}}},
                           {"ConnectNodes", node.ConnectNodes}};
    }
    return table.dump(2) + "\n";
}

// The pointer leads into the list, so loading again, or adding or removing nodes, can leave it
// dangling.
const PathNode* PathDrawer::GetPathNode(std::string_view key) const {
    const auto found = std::ranges::find(pathNodes, key, &PathNode::Key);
    return found == pathNodes.end() ? nullptr : &*found;
}

std::string PathDrawer::ToSvg(const StationMarks& station) const {
    // Starting from the station's mark keeps it in the frame, and gives a frame even when there
    // are no nodes.
    Vec2 low = OnPaper(station.particlePos);
    Vec2 high = low;
    for (const PathNode& node : pathNodes) {
        low = glm::min(low, OnPaper(node.Pos));
        high = glm::max(high, OnPaper(node.Pos));
    }
    // Nodes from (0, -10) to (20, 0) give a corner of (-16, -26) and a size of 52 by 42, which is
    // 260 by 210 pixels.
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
            // A connection both ways turns up from either end and is drawn only from the node that
            // comes first in the list. A key without a node is passed over.
            if (to == nullptr || (isBothWays && to < &from)) {
                continue;
            }
            const Vec2 start = OnPaper(from.Pos);
            const Vec2 end = OnPaper(to->Pos);
            // The line gets a point halfway because SVG puts a middle marker only on inner points.
            // Without it the arrow would not show.
            const Vec2 middle = (start + end) / 2.0F;
            svg += fmt::format("<path d='M{} {}L{} {}L{} {}' stroke='{}'{}/>\n", start.x, start.y, middle.x, middle.y,
                               end.x, end.y, isBothWays ? ColorBothConnectLine : ColorSingleConnectLine,
                               isBothWays ? "" : " marker-mid='url(#arrow)'");
        }
    }
    return svg + "</g>\n";
}

std::string PathDrawer::DrawNodes() const {
    constexpr float FontSize = 2.4F;
    // A little wider than the font's average letter, so that labels found clear stand apart.
    constexpr float LetterWidth = 0.7F * FontSize;
    // Above right of its node, unless a label stands there already; then below right, above left or below left.
    constexpr Vec2 Offsets[] = {{0.8F, -1.2F}, {0.8F, 3.0F}, {-0.8F, -1.2F}, {-0.8F, 3.0F}};
    struct Box {
        Vec2 low, high;
        // Boxes that merely touch do not overlap.
        bool Overlaps(const Box& other) const {
            return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
        }
    };
    std::vector<Box> placed;
    std::string svg = fmt::format("<g fill='{}' font-family='sans-serif' font-size='{}'>\n", ColorNodeKey, FontSize);
    for (const PathNode& node : pathNodes) {
        const Vec2 at = OnPaper(node.Pos);
        const float width = LetterWidth * static_cast<float>(node.Key.size());
        // The text stands on its y, so the box reaches one font size up from there; left of the
        // node, the text ends at the offset. Five letters are 8.4 wide: for a node at (10, 10),
        // the first offset gives x from 10.8 to 19.2 and y from 6.4 to 8.8.
        const auto boxAt = [&](Vec2 offset) {
            const float left = offset.x > 0 ? at.x + offset.x : at.x + offset.x - width;
            return Box{{left, at.y + offset.y - FontSize}, {left + width, at.y + offset.y}};
        };
        const auto isClear = [&](Vec2 offset) {
            return std::ranges::none_of(placed,
                                        [box = boxAt(offset)](const Box& other) { return box.Overlaps(other); });
        };
        const auto clear = std::ranges::find_if(Offsets, isClear);
        // With all four places taken, the label goes above right and overlaps. Its box is still
        // noted, so that later labels keep clear of it.
        const Vec2 offset = clear != std::end(Offsets) ? *clear : Offsets[0];
        placed.push_back(boxAt(offset));
        svg += fmt::format("<circle cx='{0}' cy='{1}' r='0.8'/><text x='{0}' y='{1}' dx='{2}' dy='{3}'{4}>{5}</text>\n",
                           at.x, at.y, offset.x, offset.y, offset.x > 0 ? "" : " text-anchor='end'", Escaped(node.Key));
    }
    return svg + "</g>\n";
}

} // namespace tuskhold
