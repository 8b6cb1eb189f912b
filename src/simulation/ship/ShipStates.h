#pragma once

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace tuskhold {

class ShipObject;

enum class eShipState { None, Wait, Comming, Clone, Leave };

/// One phase of the ship's round trip. Ending it stops whatever it started.
class IShipState {
public:
    explicit IShipState(ShipObject& owner) : ship(owner) {}
    virtual ~IShipState() = default;

    virtual eShipState StateNow() const = 0;
    virtual void StateStart() = 0;
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    ShipObject& ship;
};

/// Parked off shore with its timer frozen.
class ShipStateNone : public IShipState {
public:
    using IShipState::IShipState;
    eShipState StateNow() const override { return eShipState::None; }
    void StateStart() override;
};

/// A phase during which the timer runs up to a limit, where it is left when the phase ends.
class ShipStateTimed : public IShipState {
public:
    using IShipState::IShipState;
    void StateUpdate() override;
    void StateEnd() override;

protected:
    /// In degrees.
    virtual float StateMaxTime() const = 0;

    /// Sails to `x`, then enters `next`.
    void Sail(float x, const Curve& ease, eShipState next);

private:
    Tween move;
};

/// Waits off shore until only the time for sailing in is left.
class ShipStateWait : public ShipStateTimed {
public:
    using ShipStateTimed::ShipStateTimed;
    eShipState StateNow() const override { return eShipState::Wait; }
    void StateStart() override;
    void StateUpdate() override;

private:
    float StateMaxTime() const override;
};

class ShipStateComming : public ShipStateTimed {
public:
    using ShipStateTimed::ShipStateTimed;
    eShipState StateNow() const override { return eShipState::Comming; }
    void StateStart() override;

private:
    float StateMaxTime() const override;
};

/// Lands the recruits one by one, then sends the ship away.
class ShipStateClone : public IShipState {
public:
    using IShipState::IShipState;
    eShipState StateNow() const override { return eShipState::Clone; }
    void StateStart() override;
    void StateEnd() override;

private:
    Task RunClone();
    static void CloneOrc();

    TaskHandle runCloneTask;
};

class ShipStateLeave : public ShipStateTimed {
public:
    using ShipStateTimed::ShipStateTimed;
    eShipState StateNow() const override { return eShipState::Leave; }
    void StateStart() override;

private:
    float StateMaxTime() const override;
};

} // namespace tuskhold
