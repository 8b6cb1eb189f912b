/*
 * Turns the ship's levels and epic bonuses into an arrival interval and a landing size, and holds
 * the timer that its states advance. Init enters Wait, and from there the states call SetState
 * themselves to go round through Comming, Clone and Leave. The timer counts degrees rather than
 * seconds, so when MaxTime changes the share already elapsed stays and only the rest runs at the
 * new rate.
 */
#include "simulation/ship/ShipObject.h"

#include "engine/scene/Fields.h"
#include "foundation/player/EpicBonus.h"
#include "foundation/player/PlayerDataSystem.h"
#include "simulation/CampTap.h"
#include "simulation/RadialTimer.h"
#include "tutorial/TutorialSystem.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/PopupShip.h"

namespace tuskhold {

float ShipObject::MaxTime() {
    constexpr float TimeAtLevelOne = 30;
    constexpr float TimeSavedByLevel = 0.5F;
    // Level 1 takes the full 30 seconds and level 11 takes 25, before the epic rate. DegreesOf
    // divides by the result, so it has to stay above zero, which holds for levels below 61.
    const int upgrades = PlayerDataSystem::Instance().GetShipValueState().TimeLevel - 1;
    return EpicTimeRate() * (TimeAtLevelOne - TimeSavedByLevel * static_cast<float>(upgrades));
}

float ShipObject::EpicTimeRate() {
    // A factor of 1.25 leaves 0.8 of the interval.
    return 1 / EpicBonus::Factor(eEpicUpgrades::ShipTime);
}

int ShipObject::CloneCount() {
    // At level 1 without the epic bonus, two orcs land.
    return PlayerDataSystem::Instance().GetShipValueState().CountLevel + EpicCloneCount() + 1;
}

int ShipObject::EpicCloneCount() {
    return EpicBonus::Count(eEpicUpgrades::ShipCount);
}

float ShipObject::DegreesOf(float seconds) {
    return seconds / MaxTime() * RadialTimer::MaxAngle;
}

void ShipObject::Declare(Fields& fields) {
    fields.Required("TransformShip", transformShip);
    fields.Required("AnimationCurveMoveIn", animationCurveMoveIn);
    fields.Required("AnimationCurveMoveOut", animationCurveMoveOut);
    fields.Required("ObjectCD", objectCD);
}

void ShipObject::Awake() {
    UpdateSystem::Instance().AddToList(*this);
}

void ShipObject::OnTap(const PointerEvent& event) {
    if (AcceptCampTap(event)) {
        ShowPopupShip();
    }
}

void ShipObject::ShowPopupShip() {
    UIStation::Instance().AddToLine(eUI::Ship, &PopupShip::PopShow);
}

void ShipObject::Init() {
    constexpr float FirstArrival = 5;
    // The state comes first, since one that ends leaves its own reading on the timer.
    SetState(eShipState::Wait);
    // At a MaxTime of 30 the timer starts at 25 seconds' worth. Wait ends at 28 and sailing in
    // takes the last 2, which makes the 5 seconds.
    SetWaitTimer(DegreesOf(MaxTime() - FirstArrival));
}

void ShipObject::SetState(eShipState state) {
    // Asked on every change of state, including those the states make themselves, so none of them
    // has to know about the tutorial.
    if (!TutorialSystem::Instance().IsShowShip()) {
        shipStateContext.SetState(std::make_unique<ShipStateNone>(*this));
        return;
    }
    switch (state) {
    case eShipState::Wait:
        return shipStateContext.SetState(std::make_unique<ShipStateWait>(*this));
    case eShipState::Comming:
        return shipStateContext.SetState(std::make_unique<ShipStateComming>(*this));
    case eShipState::Clone:
        return shipStateContext.SetState(std::make_unique<ShipStateClone>(*this));
    case eShipState::Leave:
        return shipStateContext.SetState(std::make_unique<ShipStateLeave>(*this));
    // Once the tutorial shows the ship, a request for None leaves the current state running.
    case eShipState::None:
        return;
    }
}

eShipState ShipObject::GetStateNow() const {
    const IShipState* shipState = shipStateContext.Current();
    return shipState != nullptr ? shipState->StateNow() : eShipState::None;
}

// The one place that writes the timer after construction, which keeps the number and the dial in
// step.
void ShipObject::SetWaitTimer(float degrees) {
    waitTimer = degrees;
    objectCD->SetElapsed(degrees);
}

void ShipObject::ShowCD(bool show) {
    objectCD->Show(show);
}

void ShipObject::PlaceAt(float x) {
    const Vec3 position = transformShip->Position();
    transformShip->SetPosition({x, position.y, position.z});
}

} // namespace tuskhold
