/*
 * Brings a trained orc to its vehicle in a war, or turns it round on the way. The walk is checked
 * against the war and the vehicle on each update, and isCancel carries the outcome to StateEnd,
 * which boards and pays only if the orc was not called back. An orc called back returns to its
 * last node and heads for the station from there.
 */
#include "simulation/orc/ExpeditionStates.h"

#include "foundation/GameSystem.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/orc/Orc.h"
#include "simulation/path/NodeNames.h"
#include "simulation/path/PathNodeTable.h"
#include "simulation/station/StationObject.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"
#include "ui/effects/Particle.h"

namespace tuskhold {

void OrcStateMoveToExpedition::StateUpdate() {
    // Set before the state changes, because StateEnd reads it. Once the war is over, the vehicle
    // is not looked up at all.
    isCancel = CheckWarEnd() || CheckExpedition();
    if (isCancel) {
        orc.SetState(eOrcState::CancelMoveMoveToExpedition);
    } else {
        MoveToNode();
    }
}

bool OrcStateMoveToExpedition::CheckWarEnd() {
    return !PlayerDataSystem::Instance().IsWar();
}

bool OrcStateMoveToExpedition::CheckExpedition() const {
    return Vehicle().IsExpedition();
}

void OrcStateMoveToExpedition::StateEnd() {
    if (isCancel) {
        return;
    }
    Vehicle().AddNowCount();
    const BigAmount profit = StationObject::GraduationProfit(orc);
    ValueSystem& values = ValueSystem::Instance();
    values.AddMoney(profit, true);
    ShowParticleWithText(orc.Expedition_ParticleCoinPos(), Common::BigNumberString(profit));
    // The orc leaves the camp by boarding. A cancelled one is still inside, so the early return
    // leaves the count alone.
    values.SetOrcCount(values.OrcCount() - 1);
}

ExpeditionObject& OrcStateMoveToExpedition::Vehicle() const {
    // Vehicles are keyed by the name of the node they stand at, so the route's goal is also the
    // key.
    return *GameSystem::Instance().WarObject().ExpeditionObjects().at(GoalNodeKey());
}

void OrcStateCancelMoveToExpeditionPos::StateStart() {
    backPos = MathBackPos();
    orc.FaceDirect(backPos);
}

Vec3 OrcStateCancelMoveToExpeditionPos::MathBackPos() const {
    return NodePos(orc.currentNodeKey);
}

void OrcStateCancelMoveToExpeditionPos::StateUpdate() {
    if (orc.MoveToTarget(backPos)) {
        orc.SetState(eOrcState::AnyNodeMoveToStation, orc.currentNodeKey, NodeNames::Station);
    }
}

} // namespace tuskhold
