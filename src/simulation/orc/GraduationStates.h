#pragma once

#include "simulation/orc/OrcState.h"

// The last road of an orc: to the station, into a group of fifteen, and out of the camp with it.

namespace tuskhold {

using OrcStateMoveToStation = OrcStateRoute<eOrcState::MoveToStation, eOrcState::MoveToStationPos>;

/// Decides where an orc goes that has no ground left to visit: to the war if it has trained and finds a seat, or else
/// to the station.
class OrcStateCheckFinal : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::CheckFinal; }
    void StateStart() override;

private:
    /// Whether its road may end at the war: it has trained, and a war runs.
    bool CheckEnd() const;

    /// Sets off to the first vehicle that promises it a seat, if one does.
    bool CheckExpedition();
};

/// Joins the station's newest group and walks to its place there.
class OrcStateMoveToStationPos : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::MoveToStationPos; }
    void StateStart() override;
    void StateUpdate() override;
    void StateEnd() override;
};

/// Stands at its place. The last of a full group to get here starts the graduation.
class OrcStateWaitGraduation : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::WaitGraduation; }
    void StateStart() override;

private:
    void CheckIsFull() const;
};

/// Cheers with its group.
class OrcStateGraduationRaise : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::GraduationRaise; }
    void StateStart() override;
};

/// Marches straight along x until it is out of the camp.
class OrcStateGraduation : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::Graduation; }
    void StateStart() override;
    void StateUpdate() override;

private:
    Vec3 endPos{0};
};

/// The end of every road.
class OrcStateMoveOutGame : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::MoveOutGame; }
    void StateStart() override;
};

} // namespace tuskhold
