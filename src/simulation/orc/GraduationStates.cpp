/*
 * Decides how an orc ends its stay and leads it through the station. CheckFinal tries for a seat
 * in the war first and otherwise picks the station, where the orc takes a place in a group and
 * waits. The last member to arrive sets off the graduation, after which each orc cheers, marches
 * out and is removed. The orc count drops at the end of the march.
 */
#include "simulation/orc/GraduationStates.h"

#include "foundation/GameSystem.h"
#include "foundation/core/Common.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/orc/Orc.h"
#include "simulation/path/NodeNames.h"
#include "simulation/path/PathNodeTable.h"
#include "simulation/station/StationObject.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"

namespace tuskhold {
namespace {

constexpr float RaiseTime = 2.7F;

/// Every graduate leaves on a line of its own.
Vec3 ExitFor(const Orc& orc) {
    return {NodePos(NodeNames::GraduateExit).x, 0, orc.Position().z};
}

} // namespace

void OrcStateCheckFinal::StateStart() {
    // The order matters: CheckExpedition claims a seat and changes the state itself, so it may run
    // only for an orc that is fit to go. When it succeeds, nothing is left to do here.
    if (!CheckEnd() || !CheckExpedition()) {
        orc.SetState(eOrcState::MoveToStation, orc.currentNodeKey, NodeNames::Station);
    }
}

bool OrcStateCheckFinal::CheckEnd() const {
    return !orc.finishTrainings.empty() && PlayerDataSystem::Instance().IsWar();
}

bool OrcStateCheckFinal::CheckExpedition() {
    for (const auto& [id, vehicle] : GameSystem::Instance().WarObject().ExpeditionObjects()) {
        if (vehicle->AddWaitCount()) {
            orc.SetState(eOrcState::MoveToExpedition, orc.currentNodeKey, id);
            // Stops at the first promise, so that the orc never holds seats in two vehicles.
            return true;
        }
    }
    return false;
}

void OrcStateMoveToStationPos::StateStart() {
    GameSystem::Instance().StationObject().AddInStation(orc);
    orc.FaceDirect(orc.stationPos);
}

void OrcStateMoveToStationPos::StateUpdate() {
    if (orc.MoveToTarget(orc.stationPos)) {
        orc.SetState(eOrcState::WaitGraduation);
    }
}

void OrcStateMoveToStationPos::StateEnd() {
    orc.FaceDirect(ExitFor(orc));
}

void OrcStateWaitGraduation::StateStart() {
    orc.PlayStandBy(true, false);
    CheckIsFull();
}

void OrcStateWaitGraduation::CheckIsFull() const {
    StationObject& station = GameSystem::Instance().StationObject();
    const StationValue group = station.OrcInStationValue(orc);
    const auto isWaiting = [](const Orc* member) { return member->StateNow() == eOrcState::WaitGraduation; };
    // Members arrive in any order, so each one asks on arrival. A full group with one orc still
    // walking stays put until that orc asks in turn.
    if (group.size() == StationGrid::Places && std::ranges::all_of(group, isWaiting)) {
        station.DoGraduation(group);
    }
}

void OrcStateGraduationRaise::StateStart() {
    orc.PlayStandBy(false, false);
    orc.AttachModel(eBundle::TrainingOrc, "orc_raise");
    // Captures the orc and not the state, so the callback does not lean on this state object. The
    // orc itself has to outlive the timer.
    Common::Timer(RaiseTime, [&graduate = orc] {
        graduate.ChangeOrcObject(nullptr);
        graduate.SetState(eOrcState::Graduation);
    });
}

void OrcStateGraduation::StateStart() {
    orc.PlayStandBy(false, false);
    endPos = ExitFor(orc);
}

void OrcStateGraduation::StateUpdate() {
    if (orc.MoveToTarget(endPos)) {
        ValueSystem& values = ValueSystem::Instance();
        values.SetOrcCount(values.OrcCount() - 1);
        orc.SetState(eOrcState::MoveOutGame);
    }
}

void OrcStateMoveOutGame::StateStart() {
    // The orc count is not touched here, because an orc turned away at a full gate also ends in
    // this state and was never counted.
    orc.MoveOutGame();
}

} // namespace tuskhold
