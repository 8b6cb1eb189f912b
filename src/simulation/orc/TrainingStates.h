#pragma once

#include "simulation/orc/OrcState.h"

// The second road of an orc: once to every open ground that has room. A ground's id is also its node's, so the ground
// that an orc is at is the one under its current node.

namespace tuskhold {

class TrainingObject;

/// Lists the grounds to visit, in random order. Grounds that open later are not for this orc.
class OrcStateChooseTraining : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::ChooseTraining; }
    void StateStart() override;
};

/// Walks to the tail of a ground's line, or turns away at the last junction when it sees the ground full.
class OrcStateMoveToTraining : public OrcStateRoute<eOrcState::MoveToTraining, eOrcState::CheckTraining> {
public:
    using OrcStateRoute::OrcStateRoute;

private:
    std::optional<Vec3> GetTargetPos(const std::string& target) const override;
};

/// Takes a spot, joins the line, or drops the ground.
class OrcStateCheckTraining : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::CheckTraining; }
    void StateStart() override;
};

/// Belongs to the ground's line, which moves it.
class OrcStateWaitTrainingLine : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::WaitTrainingLine; }
    void StateStart() override;
};

/// Is led to a spot by the ground.
class OrcStateMoveToTrainingSpot : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::MoveToTrainingSpot; }
    void StateStart() override;
};

/// Trains until its timer runs out, twice as fast in the frames in which the instructor is there.
class OrcStateDoTraining : public OrcStateCD {
public:
    explicit OrcStateDoTraining(Orc& owner);
    eOrcState StateNow() const override { return eOrcState::DoTraining; }
    void StateStart() override;
    void StateUpdate() override;

private:
    void CDEnd() override;

    TrainingObject& ground;
};

/// Walks from its spot back to the ground's node.
class OrcStateMoveToTrainingEnter : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::MoveToTrainingEnter; }
    void StateStart() override;
    void StateUpdate() override;

private:
    Vec3 targetPos{0};
};

} // namespace tuskhold
