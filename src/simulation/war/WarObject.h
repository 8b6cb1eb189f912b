#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "foundation/core/IdMap.h"
#include "simulation/war/DeadlineCDSystem.h"
#include "simulation/war/WarObservers.h"

namespace tuskhold {

class ExpeditionObject;

/// The war building. It builds the vehicles, starts the war that was chosen on the map, counts the orcs sent to it, and
/// ends it in victory or defeat.
class WarObject : public Component, public TapHandler, public ICoolDownObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnTap(const PointerEvent& event) override;
    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

    /// Takes up the recorded war, which is lost if its time ran out meanwhile, and parks the vehicles.
    void Init();

    /// One war at a time, and none that has been won.
    static bool CanStart(std::string_view warID);

    /// Does nothing unless that war `CanStart`.
    void ActiveWar(const std::string& warID);

    /// A vehicle has left with that many orcs, which may win the war before this returns.
    void AddNowCount(int addCount);

    /// Sets every timer by the wall clock, as after a pause.
    void UpdateCD();

    /// Whether a vehicle is away. One that is driving out or in is not.
    bool IsAnyExpedition() const;
    bool IsAnyFull() const;

    /// In the order of their parking places.
    const IdMap<ExpeditionObject*>& ExpeditionObjects() const { return expeditionObjects; }
    tuskhold::WarCDSystem& WarCDSystem() { return warCDSystem; }

    void RegisterWar(IWarObserver& observer) { warObservers.Add(observer); }
    void UnRegisterWar(IWarObserver& observer) { warObservers.Remove(observer); }
    void RegisterWarCount(IWarCountObserver& observer) { warCountObservers.Add(observer); }
    void UnRegisterWarCount(IWarCountObserver& observer) { warCountObservers.Remove(observer); }

private:
    void BuildVehicles();
    void EndWar();
    static void WarFail();
    void NotifyWar(bool isWar) { warObservers.Notify(&IWarObserver::OnWarChange, isWar); }
    void NotifyWarCount(int nowCount, int needCount) {
        warCountObservers.Notify(&IWarCountObserver::OnWarCountChange, nowCount, needCount);
    }

    /// Tells the count's observers where the running war stands.
    void SetWarData();

    SceneObject* objectTips = nullptr;
    tuskhold::WarCDSystem warCDSystem;
    IdMap<ExpeditionObject*> expeditionObjects;
    Observers<IWarObserver> warObservers;
    Observers<IWarCountObserver> warCountObservers;
};

} // namespace tuskhold
