#pragma once

#include "engine/core/StateContext.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/Bundle.h"
#include "foundation/core/UpdateSystem.h"
#include "simulation/orc/OrcState.h"

namespace tuskhold {

class Animator;
class RadialTimer;

using OrcStateContext = StateContext<IOrcState>;

/// One recruit, from its landing until it graduates, goes to war or is turned away. It is lent by the pool and ticked
/// by the frame dispatcher; its states, the gates, the grounds and the station move it along its road.
class Orc : public UpdateMono<> {
public:
    /// Borrows an orc and starts it at the landing place of the ship or the airship.
    static Orc& Spawn(bool airship);

    /// In units a second, with the epic bonus.
    static float MoveSpeed();
    static float EpicMoveSpeedRate();

    void Declare(Fields& fields) override;
    void UpdateDo() override { context.StateUpdate(); }

    eOrcState StateNow() const;

    /// Enters a state that needs no route. Any other is ignored.
    void SetState(eOrcState state);

    /// Enters a state that walks a route. Any other is ignored.
    void SetState(eOrcState state, const std::string& startNode, const std::string& goalNode);

    /// Heads for the next ground on its list, or for its end; `removeZero` first drops the ground it is at.
    void CheckTrainingEnd(bool removeZero);

    /// Goes back to the pool.
    void MoveOutGame();

    Vec3 Position() const { return Object().Position(); }
    bool IsAt(const Vec3& place) const { return IsSamePlace(Position(), place); }

    /// Takes this frame's step, and answers whether it now stands at `targetPos`.
    bool MoveToTarget(const Vec3& targetPos);

    /// Takes this frame's step facing the way it goes, and answers like `MoveToTarget`.
    bool WalkTo(const Vec3& targetPos);

    /// Keeps its facing when it stands at `targetPos`.
    void FaceDirect(const Vec3& targetPos);
    void SetHeading(float degrees);

    /// Stands or walks: in the attached model with `orcwear`, else in its own. What is playing is not restarted.
    void PlayStandBy(bool standby, bool orcwear);

    /// Borrows a model from the pool and changes into it, at its first state and normal speed.
    SceneObject& AttachModel(eBundle group, const std::string& name);

    /// Shows a borrowed model in place of its own, or with null its own again. The one it wore goes back to the pool.
    void ChangeOrcObject(SceneObject* objectOrcTraining);
    void ShowOrcWalkObject(bool show);

    /// The attached model's animator; null while it wears none.
    Animator* AnimatorOrcTraining() const { return animatorOrcTraining; }

    /// Lets the attached model's clips take `percentage` times as long.
    void SetOrcSpeed(float percentage);

    void ShowCD(bool show);
    void UpdateCD(float timer);

    /// Hangs the timer above another object, or with null above the orc again.
    void SetSpriteCDParent(SceneObject* parent);
    void FixSpriteCDRotation();

    /// Where the money that it has earned is shown.
    Vec3 EndTraining_ParticleCoinPos() const;
    Vec3 Expedition_ParticleCoinPos() const;

    // What the states of its road tell one another.
    std::string currentNodeKey;               ///< The node it stands at or passed last.
    std::string gateID;                       ///< The gate it chose.
    std::vector<std::string> trainings;       ///< The grounds still to visit, the next one first.
    std::vector<std::string> finishTrainings; ///< The grounds where it has trained.
    Vec3 stationPos{0};

private:
    void SetData(bool airship);
    void RandomOrcWear();

    template <class State, class... Args>
    void Enter(const Args&... args) {
        context.SetState(std::make_unique<State>(*this, args...));
    }

    SceneObject* transformOrcRoot = nullptr;
    Animator* animatorOrcWalk = nullptr;
    Animator* animatorOrcTraining = nullptr;
    RadialTimer* objectCD = nullptr;
    std::string_view nowPlaying;
    std::string_view nowPlayingTraining;
    OrcStateContext context;
};

} // namespace tuskhold
