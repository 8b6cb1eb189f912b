/*
 * Checks which taps on the camp's buildings are accepted. The confirming sound tells a tap that
 * was taken from a drag that was not, and a queued popup shows who may still be tapped.
 */
#include "simulation/CampTap.h"

#include "engine/input/PointerEvent.h"
#include "simulation/Camp.h"
#include "ui/UIStation.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

TEST(CampTap, EveryBuildingTakesATapButNotADrag) {
    Camp camp({}, Camp::eShip::Sails);
    for (const char* path : {"Ship", "Gates", "TrainingBase", "TrainingGolem"}) {
        SCOPED_TRACE(path);
        GameSystem::Instance().CameraMove(Game::Find(path).Position());
        camp.Step();
        // Empties the record, so that the next Take holds only what the drag caused.
        camp.sounds.Take();
        const Spot spot(path);
        camp.Drag(spot, spot.pixel + Vec2(30, 0));
        EXPECT_THAT(camp.sounds.Take(), testing::Not(testing::Contains("ButtonYes")));
        camp.Tap(path);
        EXPECT_THAT(camp.sounds.Take(), testing::Contains("ButtonYes"));

        camp.Run(1, Coarse);
        // A popup left open would swallow the tap on the next building.
        if (UIStation::HaveAnyPopupOpen()) {
            camp.Back();
            camp.Run(1, Coarse);
        }
    }
}

TEST(CampTap, WhileAPopupIsQueuedOnlyTheGroundsTakeTaps) {
    const Camp camp;
    // Queued with an empty action, so only the queue itself can block the tap.
    UIStation::Instance().AddToLine(eUI::Ship, [] {});
    EXPECT_FALSE(AcceptCampTap({}));
    EXPECT_TRUE(AcceptCampTap({}, eBehindPopups::Counts));
}

} // namespace
} // namespace tuskhold
