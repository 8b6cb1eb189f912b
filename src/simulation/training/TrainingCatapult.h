#pragma once

#include "simulation/training/BatchTraining.h"

#include <array>

namespace tuskhold {

class Animator;

/// Two catapults with a crew of four each. A seat's name gives its role: "PutStone" loads and "Pull" pulls.
class TrainingCatapult : public BatchTraining {
public:
    TrainingCatapult() : BatchTraining(LineShapes::Catapult) {}

    void Declare(Fields& fields) override;
    void Awake() override;
    void CheckSpace() override;
    void Training(Orc& orc) override;

private:
    static constexpr int Catapults = 2;
    static constexpr int SeatsEach = 4;

    void OnBatchReady(int no) override;

    /// Loads, draws and throws for as long as the catapult has a crew, at the pace of trainings of `cd` seconds.
    Task RunCycle(int no, float cd);
    static Task WaitAtPace(float seconds, float cd);
    void PlayOnCrew(int no, std::string_view role, std::string_view clip) const;

    std::vector<Animator*> animatorCatapult;
    SceneObject* catapult2 = nullptr;
    std::array<TaskHandle, Catapults> disposableTraining;
};

} // namespace tuskhold
