#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "simulation/war/DeadlineCDSystem.h"
#include "simulation/war/ExpeditionStates.h"
#include "simulation/war/WarObservers.h"

#include <optional>

namespace tuskhold {

class RadialTimer;
class WorldText;
struct ExpeditionValueState;

class IExpeditionObserver {
public:
    virtual ~IExpeditionObserver() = default;

    /// With true, when the vehicle departs.
    virtual void OnExpeditionChange(bool isExpedition) = 0;
};

/// A vehicle that carries trained orcs to the war. Its own object stays at its parking place with the labels; only the
/// body drives. The war building makes it, and it lasts for the run.
class ExpeditionObject : public Component,
                         public TapHandler,
                         public ICoolDownObserver,
                         public IActiveTimeObserver,
                         public IWarObserver {
public:
    /// The one that every camp has.
    static constexpr std::string_view DefaultUnlockID = "EC1";
    static constexpr float MoveTime = 2;
    /// Where the drive out ends, from the parking place.
    static constexpr float AwayZ = -140;

    void Declare(Fields& fields) override;
    void OnTap(const PointerEvent& event) override;
    void OnCD(eCoolDownStateNow timerState, std::type_index type) override;
    void OnActTime(eCoolDownStateNow timerState, double second, std::type_index type) override;
    void OnWarChange(bool isWar) override;

    /// Takes up where the record left it. A trip that ended meanwhile needs no drive back.
    void Init(const std::string& vehicleID);

    eExpeditionState StateNow() const { return expeditionStateContext.GetState(); }

    /// Anything but parked, so that nobody can board.
    bool IsExpedition() const { return StateNow() != eExpeditionState::Idle; }
    tuskhold::ExpeditionCDSystem& ExpeditionCDSystem() { return *expeditionCDSystem; }

    int NowCount() const;
    int MaxCount() const { return maxCount; }
    bool IsFull() const { return NowCount() >= maxCount; }

    /// Promises an orc a seat, if one is free. Promises lapse when the vehicle leaves or the war ends.
    bool AddWaitCount();

    /// An orc that was promised a seat has arrived.
    void AddNowCount();

    /// Reads the number of seats anew, after a level was bought.
    void SetMaxCount();

    /// It has been bought, and drives in.
    void UnlockExpeditionCar();

    /// Sends it off, if it is parked with anyone aboard during a war.
    void CheckExpeditionGo();

    void RegisterExpedition(IExpeditionObserver& observer) { expeditionObservers.Add(observer); }
    void UnRegisterExpedition(IExpeditionObserver& observer) { expeditionObservers.Remove(observer); }

    // For its states.

    /// Any value but those of the five states is ignored.
    void SetState(eExpeditionState state);

    SceneObject& Car() const { return *objectCar; }
    const Vec3& HidePos() const { return hidePos; }
    const Curve& AnimationCurveMoveOut() const { return animationCurveMoveOut; }
    const Curve& AnimationCurveMoveIn() const { return animationCurveMoveIn; }
    void ShowTimeGroup(bool show);

    /// Brings its labels, and the HUD's marker, in line with its state and its seats.
    void ShowCount();

    /// Drives in if it is away and its timer has run out.
    void ComeBackIfDue();

private:
    const ExpeditionValueState& Saved() const;
    bool IsBoarding() const;
    bool CanGo() const { return IsBoarding() && NowCount() > 0; }
    void ClearSeats();
    void ExpeditionGo();
    void NotifyExpedition(bool isExpedition) {
        expeditionObservers.Notify(&IExpeditionObserver::OnExpeditionChange, isExpedition);
    }

    /// The seats left, while it takes orcs.
    void ShowCountGroup(bool show);

    /// The marker that calls for it to be sent, while it takes orcs.
    void ShowTimeGo(bool show);

    SceneObject* objectCar = nullptr;
    SceneObject* objectCount = nullptr;
    WorldText* textCount = nullptr;
    SceneObject* objectTime = nullptr;
    WorldText* textTime = nullptr;
    RadialTimer* objectCD = nullptr;
    SceneObject* objectButton = nullptr;
    SceneObject* objectGo = nullptr;
    Curve animationCurveMoveOut;
    Curve animationCurveMoveIn;
    Vec3 hidePos{0, 0, AwayZ};

    std::string id;
    ExpeditionStateContext expeditionStateContext;
    std::optional<tuskhold::ExpeditionCDSystem> expeditionCDSystem;
    int maxCount = 0;
    int waitCount = 0; ///< Seats taken or promised.
    Observers<IExpeditionObserver> expeditionObservers;
};

/// The control above a vehicle that sends it off.
class ExpeditionObjectButton : public Component, public TapHandler {
public:
    void Declare(Fields& fields) override;
    void OnTap(const PointerEvent& event) override;

private:
    ExpeditionObject* expeditionObject = nullptr;
};

} // namespace tuskhold
