#pragma once

#include "simulation/orc/OrcState.h"

// The road to a vehicle during a war, and the way back from it for an orc that comes too late.

namespace tuskhold {

class ExpeditionObject;

using OrcStateAnyNodeMoveToStation = OrcStateRoute<eOrcState::AnyNodeMoveToStation, eOrcState::MoveToStationPos>;

/// Walks to the vehicle that promised it a seat. It boards and pays on arrival, and turns back as soon as the war ends
/// or the vehicle leaves.
class OrcStateMoveToExpedition : public OrcStateRoute<eOrcState::MoveToExpedition, eOrcState::MoveOutGame> {
public:
    using OrcStateRoute::OrcStateRoute;
    void StateUpdate() override;
    void StateEnd() override;

private:
    ExpeditionObject& Vehicle() const;

    /// Whether the war is over.
    static bool CheckWarEnd();

    /// Whether the vehicle has stopped taking orcs, as it does when it leaves.
    bool CheckExpedition() const;

    bool isCancel = false;
};

/// Walks back to the node it passed last, where a route to the station begins.
class OrcStateCancelMoveToExpeditionPos : public IOrcState {
public:
    using IOrcState::IOrcState;
    eOrcState StateNow() const override { return eOrcState::CancelMoveMoveToExpedition; }
    void StateStart() override;
    void StateUpdate() override;

private:
    Vec3 MathBackPos() const;

    Vec3 backPos{0};
};

} // namespace tuskhold
