/*
 * Plays three camps and takes pictures of them: a busy one at work, a young one as its grounds are
 * bought, and an unlocked one from the limits of the camera. The screenplays register themselves
 * when their constants are constructed, before main picks from them. Each starts a game from a
 * record, lets the simulation run or waits for a state it wants to show, then places the camera
 * and snaps.
 */
#include "engine/camera/Camera.h"
#include "foundation/GameSystem.h"
#include "harness/CampRecord.h"
#include "harness/Records.h"
#include "screenshots/Shoot.h"
#include "simulation/camera/CameraDrag.h"
#include "simulation/orc/Orc.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/training/TraingBaseObject.h"
#include "simulation/training/TrainingObject.h"

namespace tuskhold {
namespace {

// Covers long stretches in few frames: 330 seconds take 1650. Moments that need exact timing run
// at the default step instead.
constexpr double LongFrame = 0.2;

void LookAt(Game& game, const Vec3& place, float size) {
    GameSystem::Instance().CameraMove(place);
    Camera::Main()->SetOrthographicSize(size);
    // The camera has been moved outside the game's own loop, so frames pass before a picture is
    // taken from the new place.
    game.RunFrames(2);
}

void SnapAt(Shoot& shoot, Game& game, const std::string& name, const Vec3& place, float size) {
    LookAt(game, place, size);
    shoot.Snap(name);
}

/// Between a ground's middle and the head of its line.
Vec3 ViewOf(const TrainingObject& ground) {
    // A fifth of the way along: if the head of the line is 10 units from the middle, the view
    // centres 2 units from it.
    return glm::mix(ground.Object().Position(), ground.GetLinePos(0), 0.2F);
}

/// Null when no orc is in that state that near.
const Orc* FindOrc(eOrcState state, const Vec3& place, float reach) {
    // Gives the first match in the order of the children, which need not be the nearest. An orc
    // exactly at the reach does not count.
    for (const Orc* orc : GameSystem::Instance().Object().GetInChildren<Orc>()) {
        if (orc->StateNow() == state && glm::distance(orc->Object().Position(), place) < reach) {
            return orc;
        }
    }
    return nullptr;
}

const Screenplay Camp("camp", [](Shoot& shoot) {
    CampRecord record = CampRecord::Busy();
    record.gates = 5;
    Game& game = shoot.Start({.record = record.ToJson()});
    const GameSystem& camp = GameSystem::Instance();

    game.WaitFor([&] { return camp.ShipObject().GetStateNow() == eShipState::Clone; });
    game.Run(7);
    SnapAt(shoot, game, "landing", {104, 0, -32}, 40);
    SnapAt(shoot, game, "landing-near", {108, 0, -32}, 16);

    game.Run(330, LongFrame);
    SnapAt(shoot, game, "gates", {60, 0, -30}, 40);
    SnapAt(shoot, game, "gates-near", {55, 0, -31}, CameraDrag::MinSize);
    for (const auto& [id, ground] : camp.TrainingObjects()) {
        SnapAt(shoot, game, ground->Object().Name(), ViewOf(*ground), 42);
        SnapAt(shoot, game, ground->Object().Name() + "-near", ground->Object().Position(), 20);
    }
    SnapAt(shoot, game, "widest", {-20, 0, -35}, CameraDrag::MaxSize);

    const Vec3 station = Game::Find("Station").Position();
    const auto isAnyoneCheering = [&station] { return FindOrc(eOrcState::GraduationRaise, station, 30) != nullptr; };
    LookAt(game, station, 32);
    // Waits out a cheer that is already under way, so that the next wait ends at the start of a
    // new one. The picture then falls about 0.6 seconds into it, later by at most one long frame.
    game.WaitFor([&] { return !isAnyoneCheering(); });
    game.WaitFor(isAnyoneCheering, 300, LongFrame);
    game.Run(0.6);
    shoot.Snap("graduation");
    game.Run(7, LongFrame);
    SnapAt(shoot, game, "march", station + Vec3(-30, 0, 0), 40);
});

/// Each ground as it is bought, and then with its first pupil.
const Screenplay YoungCamp("young", [](Shoot& shoot) {
    CampRecord record = CampRecord::Busy();
    record.grounds = {};
    record.capacity = 1;
    record.line = 1;
    record.gates = 1;
    Game& game = shoot.Start({.record = record.ToJson()});
    const GameSystem& camp = GameSystem::Instance();
    game.Run(1);
    shoot.Snap("start");
    SnapAt(shoot, game, "plots", {-70, 0, -60}, CameraDrag::MaxSize);

    SnapAt(shoot, game, "plot", Game::Find("TrainingBase/Plots/T1").Position(), 40);
    // This record starts without grounds, so the ids to buy come from the busy camp's list.
    for (const std::string& id : CampRecord::Busy().grounds) {
        camp.TraingBaseObject().UnlockTraining_NoCameraMove(id);
    }
    game.Run(0.5);
    shoot.Snap("built");
    for (const auto& [id, ground] : camp.TrainingObjects()) {
        const Vec3 middle = ground->Object().Position();
        // The grounds fill one after another while the same game runs on, so a later ground may
        // have its pupil already and pass at once.
        game.WaitFor([&middle] { return FindOrc(eOrcState::DoTraining, middle, 22) != nullptr; }, 600, LongFrame);
        game.Run(3, LongFrame);
        SnapAt(shoot, game, ground->Object().Name(), ViewOf(*ground), 42);
    }
});

/// As far as the camera can be dragged each way, at its widest. Play it on the tall and the tablet screen too.
const Screenplay Limits("limits", [](Shoot& shoot) {
    // Far outside the camera's range, so that the bounds alone decide where it ends up. The four
    // sides push one axis and keep the other at an ordinary value, as "left" keeps x at -70; the
    // four corners push both.
    constexpr float FarAway = 1000;
    const std::pair<const char*, Vec3> limits[] = {
        {"sea", {FarAway, 0, -40}},     {"sea-left", {FarAway, 0, -FarAway}},
        {"left", {-70, 0, -FarAway}},   {"inland-left", {-FarAway, 0, -FarAway}},
        {"inland", {-FarAway, 0, -40}}, {"inland-right", {-FarAway, 0, FarAway}},
        {"right", {-70, 0, FarAway}},   {"sea-right", {FarAway, 0, FarAway}}};
    Game& game = shoot.Start({.record = Records::AllUnlocked()});
    game.Run(1);
    for (const auto& [name, place] : limits) {
        // The least drag brings the camera back within its bounds.
        LookAt(game, place, CameraDrag::MaxSize);
        game.Drag(Game::ScreenCenter(), Game::ScreenCenter() + Vec2(0, 1), 0.05);
        game.RunFrames(2);
        shoot.Snap(name);
    }
});

} // namespace
} // namespace tuskhold
