#pragma once

#include "engine/core/StateContext.h"
#include "engine/input/PointerEvent.h"
#include "foundation/core/UpdateSystem.h"
#include "simulation/ship/ShipStates.h"

namespace tuskhold {

class RadialTimer;

using ShipStateContext = StateContext<IShipState>;

/// The camp's steady source of recruits. Its own object stays at the pier with the timer; only the body sails.
class ShipObject : public UpdateMono<>, public TapHandler {
public:
    static constexpr float StartX = 300; ///< In the world, off shore.
    static constexpr float EndX = 114;   ///< In the world, at the pier.
    static constexpr float ShipMoveTime = 2;

    /// Seconds from one departure to the next arrival, at the levels bought so far.
    static float MaxTime();

    /// What the epic bonus leaves of the interval.
    static float EpicTimeRate();

    /// Orcs in one landing.
    static int CloneCount();

    /// The orcs in a landing that the epic bonus adds.
    static int EpicCloneCount();

    /// The part of the timer that stands for so many seconds.
    static float DegreesOf(float seconds);

    void Declare(Fields& fields) override;
    void Awake() override;
    void UpdateDo() override { shipStateContext.StateUpdate(); }
    void OnTap(const PointerEvent& event) override;

    /// Drops whatever the ship is doing and lets it land five seconds from now.
    void Init();

    /// Until the tutorial has called for the ship, every state turns into `None`.
    void SetState(eShipState state);
    eShipState GetStateNow() const;

    /// Degrees elapsed since the last departure.
    float WaitTimer() const { return waitTimer; }
    void SetWaitTimer(float degrees);
    void ShowCD(bool show);

    SceneObject& TransformShip() const { return *transformShip; }
    void PlaceAt(float x);
    const Curve& AnimationCurveMoveIn() const { return animationCurveMoveIn; }
    const Curve& AnimationCurveMoveOut() const { return animationCurveMoveOut; }

private:
    static void ShowPopupShip();

    SceneObject* transformShip = nullptr;
    Curve animationCurveMoveIn;
    Curve animationCurveMoveOut;
    RadialTimer* objectCD = nullptr;
    float waitTimer = 0;
    ShipStateContext shipStateContext;
};

} // namespace tuskhold
