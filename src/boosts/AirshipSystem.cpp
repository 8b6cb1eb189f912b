/*
 * Turns the reward into a flight that lands orcs. `Show` places the airship at the start of its
 * path, and from there each stage starts the next: the tween of `MoveIn` ends in `Manoeuvre`,
 * which starts `RunClone`, which ends in `MoveOut`. `startZ` and `endZ`, set by `Show`, serve both
 * directions. The boost cools down from the launch on, not from the end of the flight.
 */
#include "boosts/AirshipSystem.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/player/EpicBonus.h"
#include "simulation/orc/Orc.h"
#include "simulation/path/PathNodeTable.h"

namespace tuskhold {
namespace {

constexpr int BaseRecruits = 30;
constexpr float DropInterval = 0.75F;
constexpr float ApproachLength = 200;
constexpr float CruiseHeight = 30;

constexpr float ArrivingYaw = 0;
constexpr float MooredYaw = -90;
constexpr float LeavingYaw = -180;

} // namespace

int Airship::CloneCount() {
    return BaseRecruits + EpicBonus::Count(eEpicUpgrades::AirShipCount);
}

void Airship::Declare(Fields& fields) {
    fields.Optional("MoveTime", moveTime);
}

void Airship::Show() {
    const Vec3& mooring = NodePos("Start2");
    endZ = mooring.z;
    startZ = endZ - ApproachLength;
    Object().SetPosition({mooring.x, mooring.y + CruiseHeight, startZ});
    MoveIn();
}

void Airship::MoveIn() {
    // The last flight ended at `LeavingYaw`, so the kept airship has to be turned back before it
    // shows.
    Object().SetRotation(Euler({0, ArrivingYaw, 0}));
    Object().SetActive(true);
    Tweens::Move(Object(), Tweens::eAxis::Z, endZ, moveTime).SetEase(eEase::OutCubic).OnComplete([this] {
        Manoeuvre(ArrivingYaw, MooredYaw, 0, [this] { StartTask(RunClone()); });
    });
}

Task Airship::RunClone() {
    // Counted anew each time, so an upgrade bought during the landing brings its orcs.
    for (int landed = 0; landed < CloneCount(); ++landed) {
        CloneOrc();
        // The wait also follows the last orc: 30 recruits take 22.5 seconds before the airship
        // leaves.
        co_await Seconds(DropInterval);
    }
    MoveOut();
}

void Airship::CloneOrc() {
    Orc::Spawn(true);
}

void Airship::MoveOut() {
    Manoeuvre(MooredYaw, LeavingYaw, CruiseHeight, [this] {
        Tweens::Move(Object(), Tweens::eAxis::Z, startZ, moveTime).SetEase(eEase::InCubic).OnComplete([this] {
            Object().SetActive(false);
        });
    });
}

// Each tween takes half of `moveTime`, 3 seconds by default. Only the climb carries `then`, which
// is enough because the turn lasts equally long.
void Airship::Manoeuvre(float fromYaw, float toYaw, float height, std::function<void()> then) {
    const float seconds = moveTime / 2;
    Tweens::Rotate(Object(), {0, fromYaw, 0}, {0, toYaw, 0}, seconds).SetEase(eEase::InOutCubic);
    Tweens::Move(Object(), Tweens::eAxis::Y, height, seconds).SetEase(eEase::InOutCubic).OnComplete(std::move(then));
}

void AirshipSystem::AdsActCallBack() {
    ShowAirship();
    SetState(eCoolDownStateNow::CoolDown);
}

void AirshipSystem::ShowAirship() {
    if (airship == nullptr) {
        airship = &PoolSystem::Instance().Get<Airship>(eBundle::Game, "Airship", nullptr);
    }
    airship->Show();
}

} // namespace tuskhold
