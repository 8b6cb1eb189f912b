/*
 * Opens the game's popups one by one and takes a picture of each, in an early camp, a late one and
 * one at top level. SnapPopup does the round of opening, snapping and closing, and SnapShops
 * repeats it for the popups that the early and the late camp share. Two further screenplays tap
 * inside an open popup to catch a purchase, a change of page and the uncovered cheats.
 */
#include "foundation/GameSystem.h"
#include "harness/CheatMode.h"
#include "harness/Records.h"
#include "screenshots/Shoot.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/PopupEpicUpgrades.h"
#include "ui/popups/camp/PopupGate.h"
#include "ui/popups/camp/PopupShip.h"
#include "ui/popups/camp/PopupTraining.h"
#include "ui/popups/camp/PopupTrainingBase.h"
#include "ui/popups/options/PopupOption.h"
#include "ui/popups/options/PopupQuit.h"
#include "ui/popups/options/PopupRate.h"

namespace tuskhold {
namespace {

/// Long prices, long fractions, and some rows at their top level.
constexpr std::string_view LateGame = R"({
    "Money": "888800000000000000000", "Gem": 12888,
    "ShipValueState": {"TimeLevel": 34, "CountLevel": 40},
    "GateValueStates": {"G0": {"TimeLevel": 50}, "G1": {"TimeLevel": 48}, "G2": {"TimeLevel": 37}},
    "TrainingValueStates": {"T7": {"IsUnlock": false},
                            "T5": {"RewardLevel": 388, "TimeLevel": 23, "SpaceLevel": 8, "LineLevel": 9}},
    "EpicUpgradesValueState": {"TrainingProfit": 19, "TrainingTime": 7, "MoveSpeed": 10, "ShipCount": 4, "ShipTime": 3}
})";

void SnapPopup(Shoot& shoot, Game& game, const std::string& name, eUI kind, UiLineUp::OpenAction open) {
    UIStation::Instance().AddToLine(kind, std::move(open));
    // Gives the popup time to open before the picture. The same wait after Back lets it close, so
    // that it is not in the next picture.
    game.Run(0.6);
    shoot.Snap(name);
    game.Back();
    game.Run(0.6);
}

void SnapShops(Shoot& shoot, Game& game, const std::string& groundID) {
    // Taken first, while no popup covers the screen.
    shoot.Snap("hud");
    // The id is copied into the action, which is handed over to the line and must not depend on
    // this function's arguments.
    SnapPopup(shoot, game, "training", eUI::Training, [groundID] { PopupTraining::PopShow(groundID); });
    SnapPopup(shoot, game, "training-base", eUI::TrainingBase, &PopupTrainingBase::PopShow);
    SnapPopup(shoot, game, "ship", eUI::Ship, &PopupShip::PopShow);
    SnapPopup(shoot, game, "gates", eUI::Gate, &PopupGate::PopShow);
    SnapPopup(shoot, game, "epic", eUI::EpicUpgrades, &PopupEpicUpgrades::PopShow);
}

const Screenplay Early("popups-early", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::OpeningDone(R"({"Money": "290", "Gem": 15})")});
    game.Run(1);
    SnapShops(shoot, game, "T1");
    SnapPopup(shoot, game, "options", eUI::Option, &PopupOption::PupShow);
    SnapPopup(shoot, game, "rate", eUI::Rate, &PopupRate::PupShow);
    SnapPopup(shoot, game, "quit", eUI::Quit, &PopupQuit::PupShow);
});

const Screenplay Late("popups-late", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::AllUnlocked(LateGame)});
    game.Run(1);
    // T5 is the ground to which LateGame gives high levels: 388 for the reward and 23 for the
    // time.
    SnapShops(shoot, game, "T5");
});

const Screenplay Grounds("popups-grounds", [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::TopLevel()});
    for (const auto& ground : GameSystem::Instance().TrainingObjects()) {
        const std::string& id = ground.first;
        // The pictures take the ids of the grounds as their names, so one run leaves one file for
        // each ground.
        SnapPopup(shoot, game, id, eUI::Training, [id] { PopupTraining::PopShow(id); });
    }
});

const Screenplay Buying("popups-buying", [](Shoot& shoot) {
    // Level 24 is one purchase short of the milestone, so a single tap on Buy reaches it.
    Game& game =
        shoot.Start({.record = Records::AllUnlocked(R"({"TrainingValueStates": {"T1": {"RewardLevel": 24}}})")});
    PopupTraining::PopShow("T1");
    game.Run(0.6);
    game.Tap("//PopupTraining//Reward/Buy");
    // Much shorter than the 0.6 seconds for opening, to catch the effect of the purchase while it
    // still plays. The 0.25 seconds after Next do the same for the turning page.
    game.Run(0.15);
    shoot.Snap("milestone");
    game.Run(1);
    game.Tap("//PopupTraining//Next");
    game.Run(0.25);
    shoot.Snap("paging");
});

const Screenplay Cheats("popups-cheats", [](Shoot& shoot) {
    constexpr int TapsToUncover = 11;
    Game& game = shoot.Start(InCheatMode({.record = Records::OpeningDone()}));
    game.Tap("//Hud//Options");
    game.Run(0.6);
    game.Tap("//PopupOption//Music/Switch");
    // The version label exists only while the options are open, so the popup is opened and given
    // time first. The music switch is tapped once before the eleven taps on the label.
    for (int tap = 0; tap < TapsToUncover; ++tap) {
        game.Tap("//PopupOption//Version");
    }
    game.Run(1);
    shoot.Snap("uncovered");
});

} // namespace
} // namespace tuskhold
