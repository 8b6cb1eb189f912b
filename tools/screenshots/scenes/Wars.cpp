/*
 * Photographs the war screens in two scenes, one with a record whose opening is done and one with
 * a record in the middle of the seventh war. Both start the game, then alternate taps with short
 * runs of game time, so that a picture is taken after a panel has slid and not during it. Both
 * bring their war to its end by writing to the player's record, the first to its end time and the
 * second to its count.
 */
#include "engine/camera/Camera.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "harness/Records.h"
#include "screenshots/Shoot.h"
#include "simulation/war/WarObject.h"

namespace tuskhold {
namespace {

constexpr double SlideTime = 0.6;

/// The seventh war, with a vehicle that is full, one that is filling, one that is away and one that is not bought.
constexpr std::string_view MidWar = R"({
    "Money": "75000000", "Gem": 140,
    "FinishWar": ["W1", "W2", "W3", "W4", "W5", "W6"],
    "WarValueState": {"ID": "W7", "NowCount": 274, "WarEndTime": "2025-03-01T12:48:30Z"},
    "TrainingValueStates": {"T5": {"RewardLevel": 120}},
    "ExpeditionValueStates": {"EC1": {"CountLevel": 21, "NowCount": 30},
                              "EC2": {"CountLevel": 4, "NowCount": 5},
                              "EC3": {"ComeBackTime": "2025-03-01T12:02:00Z"},
                              "EC4": {"IsUnlock": false}}
})";

void TapAndSnap(Shoot& shoot, Game& game, const char* path, const std::string& name, double seconds = SlideTime) {
    game.Tap(path);
    game.Run(seconds);
    shoot.Snap(name);
}

const Screenplay FirstWar("war-first", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::OpeningDone()});
    game.Run(1);
    TapAndSnap(shoot, game, "//WarMap", "map");
    TapAndSnap(shoot, game, "//W1/Flag", "detail");
    TapAndSnap(shoot, game, "//Attack", "begun");
    game.Back();
    game.Run(SlideTime);
    TapAndSnap(shoot, game, "//WarPanel", "waiting", 1.2);

    // With its end moved to the present, the war runs out at once and its whole length need not be
    // played.
    PlayerDataSystem::Instance().GetWarValueState().WarEndTime = Common::Now();
    GameSystem::Instance().WarObject().UpdateCD();
    game.Run(SlideTime);
    shoot.Snap("defeat");
});

const Screenplay LateWar("war-late", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::AllUnlocked(MidWar)});
    game.Run(1);
    TapAndSnap(shoot, game, "//WarMap", "map");
    TapAndSnap(shoot, game, "//W7/Flag", "detail");
    game.Tap("//PopupMap/Panel/Close");
    game.Run(SlideTime);
    TapAndSnap(shoot, game, "//WarPanel", "panel", 1.2);

    GameSystem::Instance().CameraMove(Game::Find("//EC2").Position() + Vec3(-6, 0, -4));
    Camera::Main()->SetOrthographicSize(52);
    game.RunFrames(2);
    shoot.Snap("vehicles");
    TapAndSnap(shoot, game, "//EC2", "shop");
    game.Back();
    game.Run(SlideTime);
    GameSystem::Instance().CameraMove(Game::Find("//EC1").Position() + Vec3(0, 0, -10));
    game.RunFrames(2);

    // However large the table makes this war, the full vehicle decides it.
    PlayerDataSystem::Instance().GetWarValueState().NowCount =
        ResourceStation::LoadJson<WarTable>().NeedCount("W7") - 1;
    // The count is one short of the need, so the 30 that EC1 carries in this record settle the war
    // when they arrive.
    TapAndSnap(shoot, game, "//EC1/Go", "departure", 0.8);
    game.Run(1.2 + SlideTime);
    // The popup's button is awaited until it can be tapped, since a fixed run might end before the
    // popup has come to rest.
    game.WaitFor([] { return Game::CanReach(Game::Find("//PopupWarFinish/Panel/Body/Answer")); });
    shoot.Snap("victory");
});

} // namespace
} // namespace tuskhold
