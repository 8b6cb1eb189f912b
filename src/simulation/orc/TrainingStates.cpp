/*
 * Takes an orc round the training grounds: it shuffles those with room into a list, walks to one,
 * waits in line or goes to a spot, trains against a timer and walks back to the node. A refused
 * ground and a finished one both end in CheckTrainingEnd, which drops it and sends the orc on.
 * Room is asked about again on the way and on arrival, since a ground can fill up in between.
 */
#include "simulation/orc/TrainingStates.h"

#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/core/Common.h"
#include "simulation/orc/Orc.h"
#include "simulation/path/PathNodeTable.h"
#include "simulation/training/TraingBaseObject.h"
#include "simulation/training/TrainingObject.h"

namespace tuskhold {
namespace {

TrainingObject* FindGround(const std::string& id) {
    const auto& grounds = GameSystem::Instance().TrainingObjects();
    const auto found = grounds.find(id);
    return found == grounds.end() ? nullptr : found->second;
}

// The orc's current node must be a ground's id: at throws for any other, where FindGround gives
// null.
TrainingObject& GroundOf(const Orc& orc) {
    return *GameSystem::Instance().TrainingObjects().at(orc.currentNodeKey);
}

} // namespace

void OrcStateChooseTraining::StateStart() {
    // Only unlocked grounds are ever built.
    for (const auto& [id, ground] : GameSystem::Instance().TrainingObjects()) {
        if (!ground->IsFull()) {
            orc.trainings.push_back(id);
        }
    }
    // Without the shuffle the orc would visit the grounds in the order of the container.
    Common::RandomSort(orc.trainings);
    orc.CheckTrainingEnd(false);
}

std::optional<Vec3> OrcStateMoveToTraining::GetTargetPos(const std::string& target) const {
    const bool isGroundNode = ResourceStation::LoadJson<PathNodeTable>().NodeType(target) == eNodeType::Training;
    const TrainingObject* ground = isGroundNode ? FindGround(target) : nullptr;
    if (ground == nullptr) {
        return NodePos(target);
    }
    // With no position, ChangeNode treats the full ground as reached, so the check state follows
    // without the walk and drops the ground if it is still full.
    return ground->IsFull() ? std::nullopt : std::optional(ground->GetLastLinePos());
}

void OrcStateCheckTraining::StateStart() {
    const TrainingObject* ground = FindGround(orc.currentNodeKey);
    if (ground == nullptr || ground->IsFull()) {
        orc.CheckTrainingEnd(true);
    } else {
        orc.SetState(ground->IsTrainFull() ? eOrcState::WaitTrainingLine : eOrcState::MoveToTrainingSpot);
    }
}

void OrcStateWaitTrainingLine::StateStart() {
    GroundOf(orc).AddInLine(orc);
}

void OrcStateMoveToTrainingSpot::StateStart() {
    GroundOf(orc).AddInTrain(orc);
}

OrcStateDoTraining::OrcStateDoTraining(Orc& owner) : OrcStateCD(owner), ground(GroundOf(owner)) {}

void OrcStateDoTraining::StateStart() {
    orc.ShowCD(true);
    // Read once on entry, so a later change of the ground's time does not reach a session that is
    // already running.
    cd = ground.GetCD();
    ground.Training(orc);
}

void OrcStateDoTraining::StateUpdate() {
    const float pace = TrainingObject::InstructorPace();
    // The same pace shortens the clips and speeds up the timer: at a pace of 2, a wait of 6
    // seconds is over after 3 and the clips take half as long.
    orc.SetOrcSpeed(cd / TrainingObject::NormalSpeedTime / pace);
    MathTime(DeltaTime() * pace);
}

void OrcStateDoTraining::CDEnd() {
    orc.finishTrainings.push_back(orc.currentNodeKey);
    // The orc is already in its next state while the steps below run; they use the ground bound at
    // construction.
    orc.SetState(eOrcState::MoveToTrainingEnter);
    // The ground pays at the timer, which may hang on the model, so the model goes back to the pool after that.
    ground.MoveOutTrain(orc);
    orc.ChangeOrcObject(nullptr);
    ground.MoveOutLine();
    orc.ShowCD(false);
}

void OrcStateMoveToTrainingEnter::StateStart() {
    targetPos = NodePos(orc.currentNodeKey);
}

void OrcStateMoveToTrainingEnter::StateUpdate() {
    if (orc.WalkTo(targetPos)) {
        orc.CheckTrainingEnd(true);
    }
}

} // namespace tuskhold
