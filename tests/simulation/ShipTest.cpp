/*
 * Follows the ship through its cycle of waiting, coming in, landing orcs and leaving. The tests
 * run the game until a phase begins and compare the time that took, where the ship is, and how
 * many orcs it has put ashore.
 */
#include "foundation/player/PlayerDataSystem.h"
#include "simulation/Camp.h"
#include "simulation/ship/ShipObject.h"
#include "tutorial/TutorialSystem.h"

#include <gtest/gtest.h>

namespace tuskhold {
namespace {

// Finer than Coarse, as the times here are sums of short phases. Tolerances are given in these
// frames.
constexpr double Frame = 0.05;

ShipObject& Ship() {
    return GameSystem::Instance().ShipObject();
}

float ShipX() {
    return Ship().TransformShip().Position().x;
}

double AwaitShip(Camp& camp, eShipState state) {
    const double start = App().Time().now;
    camp.WaitFor([state] { return Ship().GetStateNow() == state; }, 60, Frame);
    return App().Time().now - start;
}

TEST(Ship, LandsAfterFiveSecondsAndThenAtItsInterval) {
    Camp camp({}, Camp::eShip::Sails);
    EXPECT_NEAR(AwaitShip(camp, eShipState::Clone), 5, 3 * Frame);
    EXPECT_EQ(ShipX(), 114);
    EXPECT_FALSE(Game::Find("Ship/Timer").IsActiveSelf());

    // Two orcs at 0.75 seconds each and 3.5 more make 5 seconds ashore.
    EXPECT_NEAR(AwaitShip(camp, eShipState::Leave), 2 * 0.75 + 3.5, 2 * Frame);
    EXPECT_EQ(Camp::Orcs().size(), 2);
    EXPECT_TRUE(Game::Find("Ship/Timer").IsActiveSelf());
    EXPECT_NEAR(AwaitShip(camp, eShipState::Clone), 30, 4 * Frame);
}

TEST(Ship, UpgradesCountAtOnce) {
    Camp camp({}, Camp::eShip::Sails);
    AwaitShip(camp, eShipState::Clone);
    // Bought while the ship is already landing its orcs, and this same landing must bring the
    // third.
    PlayerDataSystem::Instance().UpgradeShipCount();
    AwaitShip(camp, eShipState::Wait);
    EXPECT_EQ(Camp::Orcs().size(), 3);

    // The degrees that are left stay, and pass twice as fast.
    PlayerDataSystem::Instance().GetShipValueState().TimeLevel = 31;
    // The interval of 30 seconds runs from Leave, and about 2 are gone when Wait begins. The
    // remaining 28 pass in 14.
    EXPECT_NEAR(AwaitShip(camp, eShipState::Clone), 28.0 / 2, 4 * Frame);
}

TEST(Ship, RestsOffShoreUntilTheOpeningCallsForIt) {
    Camp camp({}, Camp::eShip::Sails);
    TutorialSystem::Instance().Initialize(eFeatureTip::None);
    Ship().Init();
    // Twice the 5 seconds after which the ship would otherwise have landed.
    camp.Run(10, Coarse);
    EXPECT_EQ(Ship().GetStateNow(), eShipState::None);
    EXPECT_EQ(ShipX(), 300);
    EXPECT_TRUE(Camp::Orcs().empty());
}

TEST(Ship, ASecondInitStartsOneCleanCycleFromAnyPhase) {
    Camp camp({}, Camp::eShip::Sails);
    for (const eShipState phase : {eShipState::Wait, eShipState::Comming, eShipState::Clone, eShipState::Leave}) {
        SCOPED_TRACE(EnumName(phase));
        AwaitShip(camp, phase);
        camp.Run(0.5, Frame);
        // Taken just before the restart, so an orc that the abandoned cycle still landed would
        // raise the number.
        const std::size_t landed = Camp::Orcs().size();
        Ship().Init();

        camp.Run(2.5, Frame);
        EXPECT_EQ(Ship().GetStateNow(), eShipState::Wait);
        EXPECT_EQ(ShipX(), 300);
        EXPECT_EQ(Camp::Orcs().size(), landed);
        // 2.5 seconds have passed since Init, and 2.5 more make the usual 5. A leftover from the
        // old cycle would bring the ship in early.
        EXPECT_NEAR(AwaitShip(camp, eShipState::Clone), 2.5, 3 * Frame);
    }
}

} // namespace
} // namespace tuskhold
