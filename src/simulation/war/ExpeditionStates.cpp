/*
 * Sets the body's place and the labels for each stage of a vehicle's trip. The two driving stages
 * start a tween whose end enters the next stage, while leaving `Idle` or `StayOut` is up to the
 * vehicle. Each stage places the body itself, because loading can enter one directly without the
 * stage before it.
 */
#include "simulation/war/ExpeditionStates.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "simulation/war/ExpeditionObject.h"

namespace tuskhold {

void IExpeditionState::ParkCar() const {
    expeditionObject.Car().SetLocalPosition(Vec3(0));
}

void IExpeditionState::HideCar() const {
    expeditionObject.Car().SetLocalPosition(expeditionObject.HidePos());
}

void IExpeditionState::Drive(std::string_view clip, float z, const Curve& ease, eExpeditionState next) const {
    SceneObject& car = expeditionObject.Car();
    car.Require<Animator>().Play(clip);
    // The callback holds the vehicle and not this state, because entering `next` replaces the
    // state object.
    Tweens::MoveLocal(car, Tweens::eAxis::Z, z, ExpeditionObject::MoveTime)
        .SetEase(ease)
        .OnComplete([&vehicle = expeditionObject, next] { vehicle.SetState(next); });
}

void ExpeditionStateLock::StateStart() {
    HideCar();
    expeditionObject.ShowTimeGroup(false);
    expeditionObject.ShowCount();
}

void ExpeditionStateIdle::StateStart() {
    ParkCar();
    expeditionObject.ShowTimeGroup(false);
    expeditionObject.ShowCount();
}

void ExpeditionStateGo::StateStart() {
    // Starts the drive from 0, so the tween covers the whole way to `AwayZ`.
    ParkCar();
    expeditionObject.ShowTimeGroup(true);
    expeditionObject.ShowCount();
    Drive("DriveOut", ExpeditionObject::AwayZ, expeditionObject.AnimationCurveMoveOut(), eExpeditionState::StayOut);
}

void ExpeditionStateStayOut::StateStart() {
    HideCar();
    expeditionObject.ShowTimeGroup(true);
    expeditionObject.ShowCount();
    // A pause or a speed-up may have ended the trip while it was still driving out.
    expeditionObject.ComeBackIfDue();
}

void ExpeditionStateComeBack::StateStart() {
    // Places the body at `HidePos` before the tween brings it back to z = 0. The timer group is
    // hidden as well, since no trip is running any more.
    HideCar();
    expeditionObject.ShowTimeGroup(false);
    expeditionObject.ShowCount();
    Drive("DriveIn", 0, expeditionObject.AnimationCurveMoveIn(), eExpeditionState::Idle);
}

} // namespace tuskhold
