/*
 * Follows orcs from the choice of a gate, through its queue and its wait, to the moment they enter
 * the camp. Most tests place orcs at a gate's front, let the game run, and compare states,
 * positions and elapsed time. Player data, the head count and the express boost are changed in
 * mid-wait, because the gates must respond to them while orcs stand there.
 */
#include "boosts/ExpressSystem.h"
#include "engine/animation/Animator.h"
#include "engine/text/WorldText.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/Camp.h"
#include "simulation/RadialTimer.h"
#include "simulation/gates/GateObject.h"
#include "simulation/path/PathNodeTable.h"

#include <gtest/gtest.h>

namespace tuskhold {
namespace {

GateObject& Gates() {
    return GameSystem::Instance().GateObject();
}

std::string_view DoorState(const std::string& gate) {
    return Game::Find<Animator>("Gates/" + gate + "/Door").CurrentState();
}

Orc& StandAtGate(Camp& camp) {
    Orc& orc = Camp::AtGate("G0");
    // The orc starts at the front of the lane and still has to walk, so the wait begins only when
    // it has reached the gate.
    camp.WaitFor([&] { return orc.IsAt(NodePos("G0")); }, 60, Coarse);
    return orc;
}

TEST(Gates, OrcsOfShipAndAirshipWalkToTheShortestQueue) {
    Camp camp({.gates = 3});
    EXPECT_EQ(Gates().MinCountGate(), "G0");
    // Queues of 3, 2 and 2: G1 ties with G2 and wins as the first.
    for (const char* gate : {"G0", "G0", "G0", "G1", "G1", "G2", "G2"}) {
        Camp::AtGate(gate);
    }
    const Orc& sailor = Orc::Spawn(false);
    const Orc& flier = Orc::Spawn(true);
    EXPECT_TRUE(sailor.IsAt(NodePos("Start1")));
    EXPECT_TRUE(flier.IsAt(NodePos("Start2")));

    camp.Await(sailor, eOrcState::MoveToGate);
    EXPECT_EQ(sailor.gateID, "G1");
    EXPECT_EQ(flier.gateID, "G1") << "orcs that are still walking do not count";
    EXPECT_EQ(sailor.currentNodeKey, "Gate");
}

TEST(Gates, NineQueueTwoUnitsApartAndTheTenthLeavesUncounted) {
    Camp camp;
    std::vector<Orc*> queue(GateObject::MaxLine);
    std::ranges::generate(queue, [] { return &Camp::AtGate("G0"); });
    const Orc& tenth = Camp::AtGate("G0");
    EXPECT_EQ(tenth.StateNow(), eOrcState::Leave);

    camp.Run(5, Coarse);
    const Vec3 gate = NodePos("G0");
    EXPECT_EQ(queue[0]->Position(), gate);
    // The gap behind the first is 4 units and the later ones are 2, so the orc at index i stands
    // at 2 * i + 2: index 1 at 4, index 8 at 18.
    EXPECT_EQ(queue[1]->Position(), gate + Vec3(4, 0, 0));
    EXPECT_EQ(queue[8]->Position(), gate + Vec3(18, 0, 0));
    EXPECT_EQ(queue[8]->AnimatorOrcTraining()->CurrentState(), "StandBy");

    camp.Await(tenth, eOrcState::MoveOutGame);
    EXPECT_FALSE(tenth.Object().IsActiveSelf());
    // The tenth turned away outside, so it must neither add to the head count nor lower it on
    // leaving.
    EXPECT_EQ(ValueSystem::Instance().OrcCount(), 0);

    camp.Await(*queue[0], eOrcState::MoveToTraining);
    EXPECT_EQ(ModelOf(*queue[0]), "");
    EXPECT_EQ(DoorState("G0"), "DoorOpen");
    EXPECT_EQ(Game::Find<WorldText>("Gates/OrcCount/Text").GetText(), "1/500");
    camp.Run(2, Coarse);
    // When the first has gone in, the others move up one place, and the wider gap forms again
    // behind the new first.
    EXPECT_EQ(queue[1]->Position(), gate);
    EXPECT_EQ(queue[2]->Position(), gate + Vec3(4, 0, 0));
}

TEST(Gates, AnUpgradeSpeedsUpTheRestOfAWait) {
    Camp camp;
    const Orc& orc = StandAtGate(camp);
    camp.Run(6, Coarse);
    // The level is written straight into the player data, so the gates have to be told about it.
    PlayerDataSystem::Instance().GetGateValueState("G0").TimeLevel = 41;
    Gates().NotifyGateValue();
    // The full wait is 10 seconds. 6 have passed, and level 41 runs the remaining 4 twice as fast,
    // which leaves 2.
    EXPECT_NEAR(camp.Await(orc, eOrcState::MoveToTraining), 4.0 / 2, 2 * Coarse);
}

TEST(Gates, AFullCampHoldsTheWaitUntilThereIsRoom) {
    Camp camp;
    ValueSystem::Instance().SetOrcCount(ValueSystem::MaxOrcCount);
    const Orc& orc = StandAtGate(camp);
    camp.Run(20, Coarse);
    EXPECT_FALSE(orc.Object().Find("Timer")->Require<RadialTimer>().IsShown());

    ValueSystem::Instance().SetOrcCount(ValueSystem::MaxOrcCount - 1);
    // Measured from the moment there is room. The 20 seconds spent in front of a full camp shorten
    // nothing.
    EXPECT_NEAR(camp.Await(orc, eOrcState::MoveToTraining), 12, 2 * Coarse);
}

TEST(Gates, ExpressHoldsTheDoorsAndLetsOrcsPassEvenInAFrameOfNoLength) {
    Camp camp;
    const Orc& orc = StandAtGate(camp);
    GameSystem::ExpressSystem().DoActive();
    // No time passes, so a wait that needed the clock to advance would not end here.
    camp.Step(0);
    EXPECT_EQ(orc.StateNow(), eOrcState::MoveToTraining);
    EXPECT_EQ(DoorState("G0"), "DoorOpenStill");

    EXPECT_NE(DoorState("G3"), "DoorOpenStill");
    // A gate unlocked during the boost must join it at once, with its door held open.
    Gates().UnlockGate("G3");
    EXPECT_EQ(DoorState("G3"), "DoorOpenStill");
    EXPECT_FALSE(Game::Find("Gates/G3/Lock").IsActiveSelf());
    EXPECT_TRUE(Game::Find("Gates/G3/Torch1").IsActiveSelf());
    EXPECT_LT(camp.Await(Camp::AtGate("G3"), eOrcState::MoveToTraining), 4) << "no longer than the walk";

    GameSystem::ExpressSystem().SetState(eCoolDownStateNow::CoolDown);
    EXPECT_EQ(DoorState("G0"), "DoorClose");
}

TEST(Gates, TheTipShowsWhileALockedGateIsAffordable) {
    const Camp camp;
    const BigAmount price = ResourceStation::LoadJson<GateTable>().UnlcokCost("G1");
    // Exactly the price is enough, and one less is not, which pins the limit from both sides.
    ValueSystem::Instance().SetMoney(price);
    EXPECT_TRUE(Game::Find("Gates/Tip").IsActiveSelf());
    ValueSystem::Instance().SetMoney(price - 1);
    EXPECT_FALSE(Game::Find("Gates/Tip").IsActiveSelf());
}

} // namespace
} // namespace tuskhold
