#pragma once

#include "engine/core/Curve.h"
#include "engine/core/StateContext.h"

#include <string_view>

// The stages of a vehicle's round trip. None of them ticks: the drives are tweens, and the timer tells the vehicle
// when it is due back.

namespace tuskhold {

class ExpeditionObject;

/// Not bought yet, parked, driving out, away, or driving in.
enum class eExpeditionState { None, Lock, Idle, Go, StayOut, ComeBack };

/// One stage of a vehicle's round trip, built anew for every entry. Each begins by placing the body and showing the
/// labels as that stage has them.
class IExpeditionState {
public:
    explicit IExpeditionState(ExpeditionObject& owner) : expeditionObject(owner) {}
    virtual ~IExpeditionState() = default;
    IExpeditionState(const IExpeditionState&) = delete;
    IExpeditionState& operator=(const IExpeditionState&) = delete;

    virtual eExpeditionState StateNow() const = 0;
    virtual void StateStart() = 0;
    virtual void StateEnd() {}

protected:
    /// The body at its parking place.
    void ParkCar() const;

    /// The body out of sight, where a trip ends.
    void HideCar() const;

    /// Plays the clip and drives the body along z, then enters `next`. No state ends while the body drives.
    void Drive(std::string_view clip, float z, const Curve& ease, eExpeditionState next) const;

    ExpeditionObject& expeditionObject;
};

using ExpeditionStateContext = StateContext<IExpeditionState>;

/// Out of sight until it is bought.
class ExpeditionStateLock : public IExpeditionState {
public:
    using IExpeditionState::IExpeditionState;
    eExpeditionState StateNow() const override { return eExpeditionState::Lock; }
    void StateStart() override;
};

/// Parked, taking orcs during a war until it is sent.
class ExpeditionStateIdle : public IExpeditionState {
public:
    using IExpeditionState::IExpeditionState;
    eExpeditionState StateNow() const override { return eExpeditionState::Idle; }
    void StateStart() override;
};

class ExpeditionStateGo : public IExpeditionState {
public:
    using IExpeditionState::IExpeditionState;
    eExpeditionState StateNow() const override { return eExpeditionState::Go; }
    void StateStart() override;
};

/// Away until its timer runs out.
class ExpeditionStateStayOut : public IExpeditionState {
public:
    using IExpeditionState::IExpeditionState;
    eExpeditionState StateNow() const override { return eExpeditionState::StayOut; }
    void StateStart() override;
};

/// Drives in from out of sight, after a trip or once it is bought.
class ExpeditionStateComeBack : public IExpeditionState {
public:
    using IExpeditionState::IExpeditionState;
    eExpeditionState StateNow() const override { return eExpeditionState::ComeBack; }
    void StateStart() override;
};

} // namespace tuskhold
