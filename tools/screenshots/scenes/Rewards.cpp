/*
 * Takes pictures of what the game gives away: boosts on offer and at work, earnings for time away,
 * and missions to claim. The screenplays set up a record, force a boost's state or pause the game
 * to reach the moment, then tap through the popups as a player would. The waits are part of the
 * picture: short ones catch an animation under way, longer ones let it finish.
 */
#include "boosts/AirshipSystem.h"
#include "boosts/DragonRiderSystem.h"
#include "boosts/ExpressSystem.h"
#include "boosts/InstructorSystem.h"
#include "boosts/TreasureSystem.h"
#include "engine/core/Names.h"
#include "foundation/GameSystem.h"
#include "foundation/player/PlayerDataSystem.h"
#include "harness/CampRecord.h"
#include "harness/Records.h"
#include "screenshots/Shoot.h"
#include "simulation/path/PathNodeTable.h"
#include "ui/effects/Particle.h"

namespace tuskhold {
namespace {

using namespace std::chrono_literals;

// Seconds in one frame where only the outcome counts: 30 seconds take 120 frames.
constexpr double Coarse = 0.25;

/// Two missions to claim and one under way.
constexpr std::string_view MidMissions = R"({
    "AchievementRecords": {"Axe_Build": 1, "Orc_Value": 9, "Orc_Trained": 6},
    "AchievementNowStates": {"Axe_Build_1": {"RewardState": 1}, "Orc_Value_9": {"RewardState": 1}}
})";

void TapAndWait(Game& game, Spot spot, double seconds = 0.6) {
    game.Tap(spot);
    game.Run(seconds);
}

// Lets no frame pass, so a caller has to run the game before it snaps.
void LookAt(const Vec3& place) {
    GameSystem::Instance().CameraMove(place);
}

const Screenplay Offers("offers", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::OpeningDone(R"({"TrainingValueStates":{"T1":{"RewardLevel":60}}})")});
    for (Boost* boost : GameSystem::Boosts()) {
        // Asking brings up the offer's popup at once, with no wait for its cooldown. It is closed
        // again before the next boost asks. The picture is named after the reward's style, so two
        // boosts of one style would write the same file.
        boost->SetState(eCoolDownStateNow::Asking);
        game.Run(0.6);
        shoot.Snap(std::string(EnumName(boost->RewardStyle())));
        TapAndWait(game, "//PopupWatchAD//Close");
    }
});

const Screenplay Boosts("boosts", [](Shoot& shoot) {
    CampRecord camp = CampRecord::Busy();
    camp.gates = 4;
    camp.gateTime = 10;
    Game& game = shoot.Start({.record = camp.ToJson()});
    PlayerDataSystem::Instance().SetTrainingMoneyPer("T1");
    game.Run(30, Coarse);
    for (Boost* boost : GameSystem::Boosts()) {
        // Puts all the boosts on offer together. The dragon is caught 6.5 seconds later, and the
        // full set after 10.
        boost->SetState(eCoolDownStateNow::Available);
    }
    LookAt(Game::Find("//DragonRider").Position());
    game.Run(6.5, Coarse);
    shoot.Snap("dragon-landing");
    game.Run(3.5, Coarse);
    shoot.Snap("all-on-offer");

    LookAt(Game::Find("//Treasure").Position());
    game.Run(0.1);
    shoot.Snap("treasure");
    TapAndWait(game, "//Treasure");
    TapAndWait(game, "//PopupWatchAD//Accept", 0.4);
    shoot.Snap("treasure-taken");

    GameSystem::ExpressSystem().DoActive();
    GameSystem::InstructorSystem().DoActive();
    LookAt(NodePos("G1"));
    game.Run(4, Coarse);
    shoot.Snap("express");
    LookAt(Game::Find("TrainingAxe").Position());
    // True once a payment's text floats within 20 units of the axe ground. It holds a copy of the
    // position and looks only at the one particle that the scene returns.
    const auto hasPaidInView = [axe = Game::Find("TrainingAxe").Position()] {
        const auto* coins = TheScene().FindComponent<ParticleWithText>();
        return coins != nullptr && glm::distance(coins->Object().Position(), axe) < 20;
    };
    game.WaitFor(hasPaidInView, 100, Coarse);
    game.Run(0.3);
    shoot.Snap("instructor");

    GameSystem::AirshipSystem().DoActive();
    LookAt(NodePos("Start2"));
    game.Run(14, Coarse);
    shoot.Snap("airship");
});

const Screenplay Offline("offline", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::OpeningDone(R"({"TrainingValueStates":{"T1":{"RewardLevel":60}}})")});
    game.Pause();
    // Five hours pass for the game without a frame being run, which is what earns the offline
    // reward.
    game.Resume(5h);
    game.Run(0.6);
    shoot.Snap("welcome");
    TapAndWait(game, "//Triple", 1.2);
    shoot.Snap("tripled");
    TapAndWait(game, "//PopupOfflineReward/Panel/Collect");

    TapAndWait(game, "//Buttons/Offline/Button");
    // Raises the limit three times before the second absence. That reward is then collected plain,
    // where the first was tripled.
    for (int raise = 0; raise < 3; ++raise) {
        TapAndWait(game, "//PopupOfflineEarnings/Panel/Limit/Raise");
    }
    shoot.Snap("limit");
    game.Back();

    game.Pause();
    game.Resume(5h);
    game.Run(0.6);
    TapAndWait(game, "//Plain/Collect", 0.3);
    shoot.Snap("collected");
});

const Screenplay Missions("missions", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    Game& game = shoot.Start({.record = Records::OpeningDone(MidMissions)});
    game.Run(1.2);
    shoot.Snap("badge");
    TapAndWait(game, "//Missions");
    shoot.Snap("list");
    // The row's name joins the mission and its level, as in the record, where Axe_Build_1 is one
    // of the two ready to claim.
    TapAndWait(game, "//Axe_Build_1/Claim", 0.25);
    shoot.Snap("claimed");
});

} // namespace
} // namespace tuskhold
