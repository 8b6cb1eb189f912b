/*
 * Puts orcs straight into chosen moments of their visit, so that tests needn't play the whole way
 * there. Each helper spawns an orc, fills in the fields that its earlier steps would have set, and
 * only then enters the state, which can act on them at once. Those placed past the gate go through
 * a shared step that also keeps the camp's head count right.
 */
#include "simulation/Camp.h"

#include "engine/animation/Animator.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/path/NodeNames.h"
#include "simulation/path/PathNodeTable.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/training/TrainingObject.h"

#include <ostream>

namespace tuskhold {

Camp::Camp(const CampRecord& record, eShip ship, std::vector<std::string> overlays)
    : Game({.record = record.ToJson(), .overlays = std::move(overlays)}) {
    GameSystem::Instance().ShipObject().SetEnabled(ship == eShip::Sails);
    // Drops what was logged during start-up, so tests see only the messages they cause.
    log.Clear();
}

std::vector<Orc*> Camp::Orcs() {
    std::vector<Orc*> orcs;
    for (const SceneObject* child : GameSystem::Instance().Object().Children()) {
        if (Orc* orc = child->Get<Orc>()) {
            orcs.push_back(orc);
        }
    }
    return orcs;
}

int Camp::Count(eOrcState state) {
    return static_cast<int>(std::ranges::count(Orcs(), state, &Orc::StateNow));
}

Orc& Camp::AtGate(const std::string& gate) {
    Orc& orc = Orc::Spawn(false);
    orc.gateID = gate;
    orc.Object().SetPosition(NodePos(NodeNames::GateFront(gate)));
    // Entering the state may move the orc on at once: when the queue is full, it comes back
    // already in Leave.
    orc.SetState(eOrcState::CheckGate);
    return orc;
}

Orc& Camp::Inside(const std::string& node) {
    Orc& orc = Orc::Spawn(false);
    // Orcs wear no model once they are through the gate, so one placed inside must not either.
    orc.ChangeOrcObject(nullptr);
    orc.currentNodeKey = node;
    orc.Object().SetPosition(NodePos(node));
    // The gate would have counted this orc. Without this, the count would be wrong when it leaves
    // the camp.
    ValueSystem::Instance().SetOrcCount(ValueSystem::Instance().OrcCount() + 1);
    return orc;
}

Orc& Camp::AtGround(const std::string& id) {
    Orc& orc = Inside(id);
    orc.trainings = {id};
    // Replaces the node's position from Inside with the tail of the ground's line.
    orc.Object().SetPosition(Ground(id).GetLastLinePos());
    orc.SetState(eOrcState::CheckTraining);
    return orc;
}

Orc& Camp::AtStation(const std::vector<std::string>& trained) {
    Orc& orc = Inside(NodeNames::Station);
    orc.finishTrainings = trained;
    orc.SetState(eOrcState::MoveToStationPos);
    return orc;
}

Orc& Camp::AtLastGround(const std::string& id, const std::vector<std::string>& trained) {
    Orc& orc = Inside(id);
    orc.finishTrainings = trained;
    orc.SetState(eOrcState::CheckFinal);
    return orc;
}

double Camp::Await(const Orc& orc, eOrcState state, double frameSeconds) {
    constexpr double Patience = 300;
    const double start = App().Time().now;
    WaitFor([&] { return orc.StateNow() == state; }, Patience, frameSeconds);
    // Game time, measured in whole frames, so it can be a frame longer than the real stay. Callers
    // allow for that.
    return App().Time().now - start;
}

// GoogleTest finds this through the enum's namespace and prints state names in its failures.
void PrintTo(eOrcState state, std::ostream* stream) {
    *stream << EnumName(state);
}

std::string ModelOf(const Orc& orc) {
    return orc.AnimatorOrcTraining() != nullptr ? orc.AnimatorOrcTraining()->Object().Name() : "";
}

Vec3 FacingOf(const Orc& orc) {
    return orc.Object().Find("Facing")->Rotation() * AxisForward;
}

} // namespace tuskhold
