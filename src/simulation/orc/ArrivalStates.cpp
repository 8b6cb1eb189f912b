/*
 * Takes an orc from its choice of a gate through the queue and into the camp, or sends it off if
 * the queue has filled up. The orc carries its gate in gateID, while the queue itself lives in
 * GateObject, so the states ask there for their place. A waiting orc is told when its queue moves,
 * and the one at the gate is told about upgrades and the express boost. Both kinds of state
 * register on start and unregister on end.
 */
#include "simulation/orc/ArrivalStates.h"

#include "boosts/ExpressSystem.h"
#include "foundation/GameSystem.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/gates/GateObject.h"
#include "simulation/orc/Orc.h"
#include "simulation/path/NodeNames.h"
#include "simulation/path/PathNodeTable.h"

namespace tuskhold {
namespace {

constexpr float LineSpaceAdd = 2;
constexpr float LineSpace = 2;

GateObject& Gates() {
    return GameSystem::Instance().GateObject();
}

} // namespace

void OrcStateChooseGate::StateStart() {
    orc.gateID = Gates().MinCountGate();
    orc.SetState(eOrcState::MoveToGate, orc.currentNodeKey, NodeNames::GateFront(orc.gateID));
}

void OrcStateCheckGate::StateStart() {
    // Checked on arrival, since other orcs may have joined while this one was walking.
    if (Gates().IsFull(orc.gateID)) {
        orc.SetState(eOrcState::Leave, NodeNames::GateFront(orc.gateID), NodeNames::TurnedAwayExit);
        return;
    }
    // Has to be read before AddInLine, which would make the queue non-empty by adding this very
    // orc.
    const bool hasToQueue = Gates().IsLineHaveObject(orc.gateID);
    Gates().AddInLine(orc.gateID, orc);
    orc.SetState(hasToQueue ? eOrcState::WaitGateLine : eOrcState::WaitGateCD);
}

void OrcStateWaitGateLine::StateStart() {
    Gates().RegisterGateLine(*this);
    // gatePos comes first because the call below, which gives the orc its first place, measures
    // from it.
    SetGatePos();
    OnGateLineChange(orc.gateID);
}

void OrcStateWaitGateLine::SetGatePos() {
    gatePos = NodePos(orc.gateID);
}

void OrcStateWaitGateLine::StateUpdate() {
    const bool isInPlace = orc.MoveToTarget(linePos);
    if (isInPlace) {
        orc.FaceDirect(gatePos);
    }
    const bool isItsTurn = isInPlace && lineIndex == 0;
    if (isItsTurn) {
        orc.SetState(eOrcState::WaitGateCD);
    }
    orc.PlayStandBy(isInPlace, true);
}

void OrcStateWaitGateLine::StateEnd() {
    Gates().UnRegisterGateLine(*this);
}

void OrcStateWaitGateLine::OnGateLineChange(const std::string& gateID) {
    if (gateID != orc.gateID) {
        return;
    }
    lineIndex = Gates().IndexInLine(gateID, orc);
    // Places run along +x from the gate: index 0 stands 2 away, index 1 stands 4 away, index 3
    // stands 8 away.
    linePos = {gatePos.x + LineSpaceAdd + LineSpace * static_cast<float>(lineIndex), 0, gatePos.z};
    orc.FaceDirect(linePos);
}

void OrcStateWaitGateCD::StateStart() {
    Gates().RegisterGateValue(*this);
    gatePos = NodePos(orc.gateID);
    orc.FaceDirect(gatePos);
    SetCD();
    GameSystem::ExpressSystem().RegisterCD(*this);
}

void OrcStateWaitGateCD::StateUpdate() {
    if (!orc.IsAt(gatePos)) {
        orc.MoveToTarget(gatePos);
    } else if (!ValueSystem::Instance().IsOrcCountFull()) {
        orc.ShowCD(true);
        MathTime(DeltaTime());
    }
    orc.PlayStandBy(orc.IsAt(gatePos), true);
}

void OrcStateWaitGateCD::StateEnd() {
    Gates().UnRegisterGateValue(*this);
    GameSystem::ExpressSystem().UnRegisterCD(*this);
}

void OrcStateWaitGateCD::OnCD(eCoolDownStateNow stateNow, std::type_index /*type*/) {
    if (stateNow == eCoolDownStateNow::Active) {
        isCDZero = true;
        SetCD();
    }
}

void OrcStateWaitGateCD::SetCD() {
    // Also runs after an upgrade, so isCDZero keeps that from giving a waved-through orc a new
    // wait.
    cd = isCDZero ? 0 : GateObject::WaitTime(orc.gateID);
}

void OrcStateWaitGateCD::CDEnd() {
    ValueSystem& values = ValueSystem::Instance();
    // The next route starts from currentNodeKey, so it must name the gate before the state
    // changes.
    orc.currentNodeKey = orc.gateID;
    values.SetOrcCount(values.OrcCount() + 1);
    Gates().OpenDoor(orc.gateID);
    orc.SetState(eOrcState::ChooseTraining);
    Gates().MoveOutLine(orc.gateID);
    orc.ChangeOrcObject(nullptr);
    orc.ShowCD(false);
}

} // namespace tuskhold
