#pragma once

#include "simulation/training/TrainingObject.h"

namespace tuskhold {

/// A ground that gives each orc a spot of its own and shows one more spot with every capacity level.
class SlotTraining : public TrainingObject {
public:
    void Awake() override;
    void CheckSpace() override;
    void Training(Orc& orc) override;

protected:
    /// What an orc does at its spot.
    struct Exercise {
        const char* model;
        const char* clip = nullptr; ///< Numbered from 1; with none the model plays its first state.
        int clipCount = 0;
    };

    SlotTraining(const LineShape& shape, const Exercise& done) : TrainingObject(shape), exercise(done) {}

    /// What is shown while the spot is within the capacity; by default the prop that the spot stands under.
    virtual SceneObject& Prop(std::size_t spot) const { return *TrainingPos()[spot]->Parent(); }
    virtual Task WalkToSpot(Orc& orc, std::size_t spot);
    virtual void TurnAtSpot(Orc& orc, std::size_t spot) const;

private:
    void GoTrainingPos(Orc& orc) override;
    void AfterTraining(Orc& orc) override;
    Task TakeSpot(Orc& orc, std::size_t spot);

    Exercise exercise;
    std::vector<Orc*> usedPos; ///< For each spot the orc that holds it, or null.
};

class TrainingAxe : public SlotTraining {
public:
    TrainingAxe() : SlotTraining(LineShapes::Axe, {"orc_chop", "chop", 3}) {}
};

/// Archers all shoot the same way, down the range.
class TrainingBow : public SlotTraining {
public:
    TrainingBow() : SlotTraining(LineShapes::Bow, {"orc_archery"}) {}

private:
    void TurnAtSpot(Orc& orc, std::size_t spot) const override;
};

/// Boxers enter the ring at the ground's node.
class TrainingFist : public SlotTraining {
public:
    TrainingFist() : SlotTraining(LineShapes::Fist, {"orc_boxing", "boxing", 5}) {}

private:
    Task WalkToSpot(Orc& orc, std::size_t spot) override;
};

/// Mages share three targets, and their spots are props themselves.
class TrainingMagic : public SlotTraining {
public:
    TrainingMagic() : SlotTraining(LineShapes::Magic, {"orc_magic"}) {}
    void Declare(Fields& fields) override;

private:
    SceneObject& Prop(std::size_t spot) const override { return *TrainingPos()[spot]; }
    void TurnAtSpot(Orc& orc, std::size_t spot) const override;

    std::vector<SceneObject*> trainingTargets;
};

} // namespace tuskhold
