#include "engine/camera/Camera.h"
#include "foundation/GameSystem.h"
#include "harness/CampRecord.h"
#include "screenshots/Shoot.h"
#include "simulation/camera/CameraDrag.h"
#include "simulation/orc/Orc.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/training/TrainingObject.h"

namespace tuskhold {
namespace {

constexpr double LongFrame = 0.2;

void SnapAt(Shoot& shoot, Game& game, const std::string& name, const Vec3& place, float size) {
    GameSystem::Instance().CameraMove(place);
    Camera::Main()->SetOrthographicSize(size);
    game.RunFrames(2);
    shoot.Snap(name);
}

bool IsAnyoneCheering() {
    const auto orcs = GameSystem::Instance().Object().GetInChildren<Orc>();
    return std::ranges::count(orcs, eOrcState::GraduationRaise, &Orc::StateNow) > 0;
}

const Screenplay Camp("camp", [](Shoot& shoot) {
    CampRecord record = CampRecord::Busy();
    record.gates = 5;
    Game& game = shoot.Start({.record = record.ToJson()});
    const GameSystem& camp = GameSystem::Instance();

    game.WaitFor([&] { return camp.ShipObject().StateNow() == eShipState::Clone; });
    game.Run(7);
    SnapAt(shoot, game, "landing", {104, 0, -32}, 40);

    game.Run(330, LongFrame);
    SnapAt(shoot, game, "gates", {60, 0, -30}, 40);
    for (const auto& [id, ground] : camp.TrainingObjects()) {
        const Vec3 middle = glm::mix(ground->Object().Position(), ground->GetLinePos(0), 0.2F);
        SnapAt(shoot, game, ground->Object().Name(), middle, 42);
    }
    SnapAt(shoot, game, "widest", {-20, 0, -35}, CameraDrag::MaxSize);

    game.WaitFor([] { return !IsAnyoneCheering(); });
    game.WaitFor(IsAnyoneCheering, 300, LongFrame);
    game.Run(0.6);
    SnapAt(shoot, game, "graduation", Game::Find("Station").Position(), 32);
});

} // namespace
} // namespace tuskhold
