#pragma once

#include "foundation/cooldown/CoolDownSystem.h"
#include "simulation/gates/GateObservers.h"
#include "simulation/orc/OrcState.h"

// The first road of an orc: from its landing to the shortest queue, and through that gate or away again.

namespace tuskhold {

using OrcStateMoveToGateChoose = OrcStateRoute<eOrcState::MoveToGateChoose, eOrcState::ChooseGate>;
using OrcStateMoveToGate = OrcStateRoute<eOrcState::MoveToGate, eOrcState::CheckGate>;
using OrcStateLeave = OrcStateRoute<eOrcState::Leave, eOrcState::MoveOutGame>;

/// Picks the gate with the shortest queue, once and for all.
class OrcStateChooseGate : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::ChooseGate; }
    void StateStart() override;
};

/// Joins the queue, or leaves when it is full.
class OrcStateCheckGate : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::CheckGate; }
    void StateStart() override;
};

/// Keeps its place in the queue until it stands at the head.
class OrcStateWaitGateLine : public IOrcState, public IGateLineObserver {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::WaitGateLine; }
    void StateStart() override;
    void StateUpdate() override;
    void StateEnd() override;
    void OnGateLineChange(const std::string& gateID) override;

private:
    void SetGatePos();

    int lineIndex = 0;
    Vec3 linePos{0};
    Vec3 gatePos{0};
};

/// Steps up to the gate and waits to be let in. The wait stands still while the camp is full.
class OrcStateWaitGateCD : public OrcStateCD, public IGateValueObserver, public ICoolDownObserver {
public:
    using OrcStateCD::OrcStateCD;
    eOrcState StateNow() const override { return eOrcState::WaitGateCD; }
    void StateStart() override;
    void StateUpdate() override;
    void StateEnd() override;
    void OnGateValueChange() override { SetCD(); }
    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

private:
    void SetCD();
    void CDEnd() override;

    Vec3 gatePos{0};
    bool isCDZero = false; ///< Once the express boost has waved it through, that holds even if the boost ends.
};

} // namespace tuskhold
