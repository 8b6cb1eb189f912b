/*
 * Walks orcs along stored routes and times their waits. A route state looks up its path once on
 * entry, then steps toward the node ahead each frame; a node that is reached leaves the path, and
 * the last one brings on the next state. A timed wait adds up degrees instead, and calls its end
 * hook at the full angle.
 */
#include "simulation/orc/OrcState.h"

#include "engine/core/Log.h"
#include "foundation/assets/ResourceStation.h"
#include "simulation/RadialTimer.h"
#include "simulation/orc/Orc.h"
#include "simulation/path/PathNodeTable.h"
#include "simulation/path/PathTable.h"

namespace tuskhold {

OrcStateMoveToTarget::OrcStateMoveToTarget(Orc& owner, std::string startNode, std::string goalNode)
    : IOrcState(owner), ends{std::move(startNode), std::move(goalNode)} {}

void OrcStateMoveToTarget::StateStart() {
    FindPath();
    ChangeNode();
}

void OrcStateMoveToTarget::StateUpdate() {
    MoveToNode();
}

void OrcStateMoveToTarget::MoveToNode() {
    if (orc.MoveToTarget(targetPos)) {
        ChangeNode();
    }
}

std::optional<Vec3> OrcStateMoveToTarget::GetTargetPos(const std::string& target) const {
    return NodePos(target);
}

void OrcStateMoveToTarget::FindPath() {
    path = ResourceStation::LoadJson<PathTable>().Path(StartNodeKey(), GoalNodeKey());
    if (path.empty()) {
        Log::Error("No route from {} to {}", StartNodeKey(), GoalNodeKey());
        // The fallback is a straight walk between the two ends, and it keeps the path from being
        // empty when ChangeNode reads its front.
        path = ends;
    }
}

void OrcStateMoveToTarget::ChangeNode() {
    std::optional<Vec3> next;
    // A node without a position counts as reached at once: on a route A, B, G with G refused at B,
    // the orc records G as its node and enters the next state while still standing at B.
    while (!next) {
        orc.currentNodeKey = path.front();
        path = path.subspan(1);
        if (path.empty()) {
            orc.SetState(NextState());
            return;
        }
        const std::string& targetNodeKey = path.front();
        next = GetTargetPos(targetNodeKey);
    }
    targetPos = *next;
    orc.FaceDirect(targetPos);
}

// With a cd of 4, a frame of 0.1 seconds adds a fortieth of MaxAngle.
void OrcStateCD::MathTime(float seconds) {
    constexpr float MaxAngle = RadialTimer::MaxAngle;
    // A wait of no length is never divided by: in a frame of no length the timer would stop being a number.
    timer = cd > 0 ? timer + MaxAngle / cd * seconds : MaxAngle;
    orc.UpdateCD(timer);
    if (timer >= MaxAngle) {
        CDEnd();
    }
}

} // namespace tuskhold
