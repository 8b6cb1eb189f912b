#pragma once

#include "engine/input/PointerEvent.h"
#include "foundation/cooldown/CoolDownSystem.h"
#include "foundation/core/IdMap.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/gates/GateObservers.h"

namespace tuskhold {

class Animator;
class Orc;
class WorldText;

/// All the gates of the camp: their queues, their doors and the sign that counts the orcs inside. A gate is open
/// exactly when it has a queue, and the head of a queue is the orc at the gate. Asking about a gate that is not open
/// gives 0, false or -1.
class GateObject : public Component,
                   public TapHandler,
                   public IOrcCountObserver,
                   public ICoolDownObserver,
                   public IMoneyObserver {
public:
    static constexpr int MaxLine = 9;
    static constexpr std::string_view DefaultUnlockGate = "G0";

    /// Seconds that an orc waits at a gate, at the levels bought so far.
    static float WaitTime(std::string_view id);

    void Declare(Fields& fields) override;
    void Awake() override;
    void OnTap(const PointerEvent& event) override;
    void OnOrcCountChange(int orcCount) override;
    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
    void OnMoneyChange(const BigAmount& money) override;

    /// Opens the first gate and those that the record says were bought.
    void Init();

    /// Opens a gate in the camp. Recording that is up to the caller.
    void UnlockGate(std::string_view id);
    bool IsUnlockGate(std::string_view id) const { return gateLines.contains(id); }

    /// The open gate with the shortest queue; of equal ones, the one that was opened first.
    const std::string& MinCountGate() const;

    int GateLineCount(std::string_view id) const;
    bool IsFull(std::string_view id) const { return GateLineCount(id) >= MaxLine; }
    bool IsLineHaveObject(std::string_view id) const { return GateLineCount(id) > 0; }
    int IndexInLine(std::string_view id, const Orc& orc) const;
    void AddInLine(std::string_view id, Orc& orc);

    /// Takes the head out of a queue and tells the rest.
    void MoveOutLine(const std::string& id);

    /// Swings a door open for one orc, unless the express boost is holding it.
    void OpenDoor(std::string_view id);

    void RegisterGateLine(IGateLineObserver& observer) { gateLineObservers.Add(observer); }
    void UnRegisterGateLine(IGateLineObserver& observer) { gateLineObservers.Remove(observer); }
    void NotifyGateLine(const std::string& id) { gateLineObservers.Notify(&IGateLineObserver::OnGateLineChange, id); }

    void RegisterGateValue(IGateValueObserver& observer) { gateValueObservers.Add(observer); }
    void UnRegisterGateValue(IGateValueObserver& observer) { gateValueObservers.Remove(observer); }

    /// For whoever has upgraded a gate, so that the orcs at the gates go on at the new pace.
    void NotifyGateValue() { gateValueObservers.Notify(&IGateValueObserver::OnGateValueChange); }

private:
    static void ShowPopupGate();
    static std::size_t IndexOf(std::string_view id);
    void ShowAsOpen(std::string_view id);
    void PlayOnOpenDoors(std::string_view state);

    WorldText* labelOrcCount = nullptr;
    SceneObject* objectTipsUnlcok = nullptr;

    // One entry for each row of the gate table.
    std::vector<SceneObject*> gateLocks;
    std::vector<SceneObject*> gateTorch1;
    std::vector<SceneObject*> gateTorch2;
    std::vector<SceneObject*> gateLine;
    std::vector<SceneObject*> gateBone;
    std::vector<Animator*> animatorsDoor;

    std::vector<SceneObject*> firstGateDress; ///< The first gate is grander, with lines and torches of its own.

    IdMap<std::deque<Orc*>> gateLines;
    Observers<IGateLineObserver> gateLineObservers;
    Observers<IGateValueObserver> gateValueObservers;
};

} // namespace tuskhold
