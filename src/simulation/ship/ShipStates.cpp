/*
 * Carries the ship through its round, with one timer shared by the phases. At a MaxTime of 30,
 * Leave covers seconds 0 to 2, Wait 2 to 28 and Comming 28 to 30; Clone does not advance the timer
 * and resets it to zero when it ends. Wait moves on when the timer reaches its limit, the sailing
 * phases when their tween completes, and Clone at the end of its task.
 */
#include "simulation/ship/ShipStates.h"

#include "engine/animation/Animator.h"
#include "simulation/RadialTimer.h"
#include "simulation/orc/Orc.h"
#include "simulation/ship/ShipObject.h"

namespace tuskhold {
namespace {

constexpr double LandingInterval = 0.75;
constexpr double DepartureDelay = 3.5;

} // namespace

void ShipStateNone::StateStart() {
    ship.PlaceAt(ShipObject::StartX);
}

void ShipStateTimed::StateUpdate() {
    ship.SetWaitTimer(std::min(ship.WaitTimer() + ShipObject::DegreesOf(DeltaTime()), StateMaxTime()));
}

void ShipStateTimed::StateEnd() {
    // A phase can be cut short, by Init for one; a tween left running would still move the ship
    // and later force its next state.
    move.Kill();
    ship.SetWaitTimer(StateMaxTime());
}

void ShipStateTimed::Sail(float x, const Curve& ease, eShipState next) {
    ship.ShowCD(true);
    move = Tweens::Move(ship.TransformShip(), Tweens::eAxis::X, x, ShipObject::ShipMoveTime);
    // The callback holds the ship and not this state, because SetState replaces the state.
    move.SetEase(ease).OnComplete([&sailed = ship, next] { sailed.SetState(next); });
}

void ShipStateWait::StateStart() {
    ship.ShowCD(true);
    ship.PlaceAt(ShipObject::StartX);
}

void ShipStateWait::StateUpdate() {
    ShipStateTimed::StateUpdate();
    // A shorter MaxTime also lowers this limit. If it falls below the timer in mid-wait, the
    // update above pulls the timer back and the ship sails at once.
    if (ship.WaitTimer() >= StateMaxTime()) {
        ship.SetState(eShipState::Comming);
    }
}

float ShipStateWait::StateMaxTime() const {
    return ShipObject::DegreesOf(ShipObject::MaxTime() - ShipObject::ShipMoveTime);
}

void ShipStateComming::StateStart() {
    ship.TransformShip().Require<Animator>().Play("Arrive");
    Sail(ShipObject::EndX, ship.AnimationCurveMoveIn(), eShipState::Clone);
}

float ShipStateComming::StateMaxTime() const {
    return RadialTimer::MaxAngle;
}

void ShipStateClone::StateStart() {
    ship.ShowCD(false);
    ship.PlaceAt(ShipObject::EndX);
    runCloneTask = StartTask(RunClone());
}

Task ShipStateClone::RunClone() {
    // Counted anew each time, so a seat bought during the landing brings one more orc.
    for (int landed = 0; landed < ShipObject::CloneCount(); ++landed) {
        CloneOrc();
        co_await Seconds(LandingInterval);
    }
    // The interval also follows the last orc, so two orcs land at 0 and 0.75 seconds and the ship
    // leaves at 5.
    co_await Seconds(DepartureDelay);
    // Has to stay the last step, since leaving this state disposes the task that is running here.
    ship.SetState(eShipState::Leave);
}

void ShipStateClone::CloneOrc() {
    Orc::Spawn(false);
}

void ShipStateClone::StateEnd() {
    runCloneTask.Dispose();
    ship.SetWaitTimer(0);
}

void ShipStateLeave::StateStart() {
    Sail(ShipObject::StartX, ship.AnimationCurveMoveOut(), eShipState::Wait);
}

float ShipStateLeave::StateMaxTime() const {
    return ShipObject::DegreesOf(ShipObject::ShipMoveTime);
}

} // namespace tuskhold
