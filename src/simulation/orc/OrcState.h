#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace tuskhold {

class Orc;

enum class eOrcState {
    None,
    MoveToGateChoose,
    ChooseGate,
    MoveToGate,
    CheckGate,
    WaitGateLine,
    WaitGateCD,
    Leave,
    ChooseTraining,
    MoveToTraining,
    CheckTraining,
    WaitTrainingLine,
    MoveToTrainingSpot,
    DoTraining,
    MoveToTrainingEnter,
    CheckFinal,
    MoveToStation,
    MoveToStationPos,
    WaitGraduation,
    GraduationRaise,
    Graduation,
    MoveToExpedition,
    CancelMoveMoveToExpedition,
    AnyNodeMoveToStation,
    MoveOutGame,
};

/// One stretch of an orc's road. It is built anew for every entry and owned by the orc. Any of its operations may
/// change the orc's state and then go on.
class IOrcState {
public:
    explicit IOrcState(Orc& owner) : orc(owner) {}
    virtual ~IOrcState() = default;
    IOrcState(const IOrcState&) = delete;
    IOrcState& operator=(const IOrcState&) = delete;

    virtual eOrcState StateNow() const = 0;
    virtual void StateStart() = 0;
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    Orc& orc;
};

/// Walks a stored route node by node, then enters `NextState`.
class OrcStateMoveToTarget : public IOrcState {
public:
    OrcStateMoveToTarget(Orc& owner, std::string startNode, std::string goalNode);

    void StateStart() override;
    void StateUpdate() override;

protected:
    virtual eOrcState NextState() const = 0;

    /// Walks on toward the node ahead, and takes the next once it is there.
    void MoveToNode();

    /// Where to walk for a node; nothing when the node counts as reached already.
    virtual std::optional<Vec3> GetTargetPos(const std::string& target) const;

    const std::string& StartNodeKey() const { return ends.front(); }
    const std::string& GoalNodeKey() const { return ends.back(); }

private:
    void FindPath();
    void ChangeNode();

    std::array<std::string, 2> ends;
    std::span<const std::string> path; ///< The nodes ahead, from the one it walks to now.
    Vec3 targetPos{0};
};

/// A route that does nothing but lead from one state to the next.
template <eOrcState Now, eOrcState Next>
class OrcStateRoute : public OrcStateMoveToTarget {
public:
    using OrcStateMoveToTarget::OrcStateMoveToTarget;
    eOrcState StateNow() const override { return Now; }

protected:
    eOrcState NextState() const override { return Next; }
};

/// A wait of `cd` seconds, shown on the orc's radial timer.
class OrcStateCD : public IOrcState {
public:
    using IOrcState::IOrcState;

protected:
    /// Counts `seconds` toward the wait, and calls `CDEnd` when it is over.
    void MathTime(float seconds);
    virtual void CDEnd() = 0;

    /// May change midway: the degrees that have elapsed stay.
    float cd = 0;

private:
    float timer = 0;
};

} // namespace tuskhold
