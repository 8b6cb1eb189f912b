/*
 * Checks the route search on a small hand-made network, then runs the whole path tool on the
 * game's node table. The fixture loads that table into an editable drawing, a test may damage it,
 * and Run puts the result in a temporary folder that stands ahead of the real assets. The tool
 * leaves its routes and its drawing in the same folder, where the tests read them back.
 */
#include "paths/PathTool.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "harness/Game.h"
#include "harness/TemporaryFolder.h"
#include "paths/PathDrawer.h"
#include "paths/PathManager.h"
#include "simulation/path/PathTable.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

PathNode Node(const std::string& key, float x, float z, const std::vector<std::string>& connections) {
    return {{eNodeType::Common, {x, 0, z}, connections}, key};
}

TEST(PathManager, FindsTheShortestRouteAlongTheWayConnectionsPoint) {
    PathDrawer network;
    // A to B through Far is about 60.8 long, through Left or Right about 10.8 each. Left comes
    // first in this list but Right comes first among A's connections, so the tie shows which order
    // decides.
    network.pathNodes = {
        Node("A", 0, 0, {"Far", "Right", "Left"}), Node("Far", 5, 30, {"B"}), Node("Left", 5, 2, {"A", "B"}),
        Node("Right", 5, -2, {"A", "B"}),          Node("B", 10, 0, {"C"}),   Node("C", 20, 0, {})};
    const PathNodeTable nodes(network.ToJson());
    HeardLog log;
    const PathManager search(nodes, log);

    EXPECT_THAT(search.FindPath("A", "C"), ElementsAre("A", "Right", "B", "C")) << "the first of two equal routes";
    // B leads only to C, so the way from Left to Far has to go back through A.
    EXPECT_THAT(search.FindPath("Left", "Far"), ElementsAre("Left", "A", "Far"));
    // C has no connections. A goal that exists but can't be reached gives an empty route without a
    // warning, unlike the unknown key below.
    EXPECT_THAT(search.FindPath("C", "A"), IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(search.FindPath("A", "Nowhere"), IsEmpty());
    EXPECT_THAT(log.warnings, ElementsAre("Goal Not Found"));
}

class PathTool : public testing::Test {
protected:
    PathTool() { network.LoadJson(shipped.ReadFile("Table/PathNodeTable.json")); }

    /// Runs the tool on the game's assets, with `network` in place of their node table.
    void Run() {
        folder.Put("Table/PathNodeTable.json", network.ToJson());
        AssetStore assets({folder.Path(), ProjectFolder() / "assets"});
        RunPathTool(assets, {folder.Path() / "Routes.json", folder.Path() / "Network.svg"}, log);
    }

    // Removes the links that lead to the node, but keeps the node and its own outgoing links.
    void Disconnect(const std::string& key) {
        for (PathNode& node : network.pathNodes) {
            std::erase(node.ConnectNodes, key);
        }
    }

    TemporaryFolder folder;
    AssetStore shipped{{ProjectFolder() / "assets"}};
    PathDrawer network;
    HeardLog log;
};

TEST_F(PathTool, TheShippedRoutesAreWhatItMakesOfTheShippedNodes) {
    Run();
    // Compared inside EXPECT_TRUE, so a mismatch prints the hint and not two whole tables.
    EXPECT_TRUE(folder.Get("Routes.json") == shipped.ReadFile("Table/PathTable.json")) << "run `make paths`";

    const PathTable routes(folder.Get("Routes.json"));
    EXPECT_THAT(routes.Path("G0S", "Leave2"), ElementsAre("G0S", "G2S", "G4S", "G6S", "Leave1", "Leave2"));
    // Each node passed on the way from T6 to EC4 needs its own route to the station.
    for (const std::string& passed : routes.Path("T6", "EC4")) {
        EXPECT_THAT(routes.Path(passed, "Station"), testing::Not(IsEmpty())) << passed;
    }

    const std::string drawing = folder.Get("Network.svg");
    for (const std::string_view mark : {PathDrawer::ColorSingleConnectLine,
                                        PathDrawer::ColorBothConnectLine,
                                        PathDrawer::ColorNodeKey,
                                        {">T101<"},
                                        {"stroke='blue'"}}) {
        EXPECT_THAT(drawing, HasSubstr(mark));
    }
}

TEST_F(PathTool, NamesWhatIsWrongWithANetworkAndWritesNothing) {
    Disconnect("T4");
    EXPECT_THAT([this] { Run(); }, ThrowsMessage<Error>(HasSubstr("from \"G0\" to \"T4\"")));

    // Builds on the damage above: T4 first had no way in, and now is gone altogether, which must
    // give a different message.
    std::erase_if(network.pathNodes, [](const PathNode& node) { return node.Key == "T4"; });
    EXPECT_THAT([this] { Run(); }, ThrowsMessage<Error>(HasSubstr("no node \"T4\"")));

    // Both runs threw, so neither output may exist, not even the one that is written first.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Routes.json"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Network.svg"));
}

} // namespace
} // namespace tuskhold
