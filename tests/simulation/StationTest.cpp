/*
 * Covers the end of an orc's visit: gathering at the station, graduating as a group, being paid
 * for, and marching out. The second test covers a walk between two nodes that have no route.
 */
#include "foundation/player/ValueSystem.h"
#include "simulation/Camp.h"
#include "simulation/path/PathNodeTable.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

TEST(Station, FifteenGraduateTogetherWhenTheLastStandsReadyAndMarchOut) {
    Camp camp;
    std::vector<Orc*> group(14);
    std::ranges::generate(group, [] { return &Camp::AtStation(); });
    camp.Run(10, Coarse);
    EXPECT_EQ(Camp::Count(eOrcState::WaitGraduation), 14);

    group.push_back(&Camp::AtStation());
    // Arrives while the group still holds its places. There are 15, so it is given the first one
    // again and must wait for the next group.
    const Orc& sixteenth = Camp::AtStation();
    EXPECT_EQ(sixteenth.stationPos, group[0]->stationPos);
    camp.Step();
    // The fifteenth has a place but is still walking to it, so nothing is paid yet.
    EXPECT_EQ(ValueSystem::Instance().Money(), 0);

    camp.Await(*group[0], eOrcState::GraduationRaise);
    EXPECT_EQ(Camp::Count(eOrcState::GraduationRaise), 15);
    EXPECT_EQ(ModelOf(*group[0]), "orc_raise");
    const BigAmount paid = ValueSystem::Instance().Money();
    EXPECT_GT(paid, 0);

    EXPECT_NEAR(camp.Await(*group[14], eOrcState::Graduation), 2.7, 2 * Coarse);
    camp.Await(*group[14], eOrcState::MoveOutGame);
    camp.Run(1, Coarse);
    // The last orc walked out along its own row: x comes from the exit node, z from its place at
    // the station.
    EXPECT_EQ(group[14]->Position(), Vec3(NodePos("End1").x, 0, group[14]->stationPos.z));
    EXPECT_THAT(Camp::Orcs(), testing::ElementsAre(&sixteenth));
    EXPECT_EQ(ValueSystem::Instance().OrcCount(), 1);
    // The group is paid for once, when it raises, and nothing is added on the way out.
    EXPECT_EQ(ValueSystem::Instance().Money(), paid);
    EXPECT_EQ(ValueSystem::Instance().ShowMoney(), paid);
}

TEST(Orc, WithNoRouteItReportsThatAndWalksStraightToItsGoal) {
    Camp camp;
    Orc& orc = Orc::Spawn(false);
    orc.SetState(eOrcState::Leave, "Start1", "Leave2");
    EXPECT_THAT(camp.log.errors, testing::ElementsAre("No route from Start1 to Leave2"));
    const float distance = glm::distance(NodePos("Start1"), NodePos("Leave2"));
    // Walking speed is 6 units a second, so a gap of 60 would take 10 seconds.
    EXPECT_NEAR(camp.Await(orc, eOrcState::MoveOutGame), distance / 6, 2 * Coarse);
}

} // namespace
} // namespace tuskhold
