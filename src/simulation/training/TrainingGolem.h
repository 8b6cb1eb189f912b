#pragma once

#include "foundation/cooldown/CoolDownSystem.h"
#include "simulation/training/BatchTraining.h"

namespace tuskhold {

class Animator;

/// One crew against the golem. While an orc fights, the figure that its spot stands under takes its place.
class TrainingGolem : public BatchTraining, public ICoolDownObserver {
public:
    TrainingGolem() : BatchTraining(LineShapes::Golem) {}

    void Declare(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Training(Orc& orc) override;

    /// The golem's speed is set only here, whenever the instructor's state changes.
    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

private:
    Task WalkToSeat(Orc& orc, Vec3 seat) override;
    void OnBatchReady(int no) override;
    void AfterTraining(Orc& orc) override;
    void HideAllTraining() const;

    Animator* animatorGolem = nullptr;
};

} // namespace tuskhold
