#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "foundation/core/BigAmount.h"
#include "simulation/training/LineShape.h"

#include <deque>

namespace tuskhold {

class Orc;
struct TrainingValueState;

/// A training ground: its waiting line, the orcs at its spots and the pay for a finished training. The training base
/// builds it, and it stands for the rest of the run. Each kind says how an orc gets to a spot and what it does there.
///
/// Its levels are read from the player record whenever they matter, so an upgrade counts at once.
class TrainingObject : public Component, public TapHandler {
public:
    /// The training time, in seconds, at which clips play at the speed they were made for.
    static constexpr float NormalSpeedTime = 60;

    /// How many times as fast everything trains just now.
    static float InstructorPace();

    /// What a training at a ground is worth at its reward level, before any bonus and not floored.
    static BigAmount BaseReward(std::string_view groundID);

    /// Seconds that a training takes at that speed level, before any bonus.
    static float TrainingTimeAt(int timeLevel);

    void Declare(Fields& fields) override;
    void Awake() override;
    void OnTap(const PointerEvent& event) override;

    const std::string& ID() const { return id; }
    const std::vector<SceneObject*>& TrainingPos() const { return trainingPos; }

    bool IsTrainFull() const;
    bool IsLineUpFull() const;
    bool IsFull() const { return IsTrainFull() && IsLineUpFull(); }

    Vec3 GetLinePos(int index) const { return lineShape.Slot(waitPos, index); }

    /// The free place behind the last orc of the line.
    Vec3 GetLastLinePos() const { return GetLinePos(LineCount()); }

    /// Seconds of one training at the ground's time level, before any bonus.
    float GetTrainingTime() const;

    /// The same after the epic bonus.
    float GetCD() const;

    void AddInLine(Orc& orc);

    /// Takes charge of an orc that wants a spot; the ground starts its training when it is there.
    virtual void AddInTrain(Orc& orc);

    /// Sends the front of the line to a spot.
    virtual void MoveOutLine();

    /// Shows an orc at its exercise, from the moment its timer starts.
    virtual void Training(Orc& orc) = 0;

    /// Pays for a finished training and lets the orc go.
    void MoveOutTrain(Orc& orc);

    /// Catches up with the capacity level: after building and after each upgrade.
    virtual void CheckSpace();

protected:
    explicit TrainingObject(const LineShape& shape) : lineShape(shape) {}

    /// Leads an orc, which already counts toward the capacity, to its spot.
    virtual void GoTrainingPos(Orc& orc) = 0;

    /// Undoes what the kind did for an orc, which has been paid.
    virtual void AfterTraining(Orc& orc) = 0;

    /// Walks an orc to a place, a step a frame. It ends at once for one that stands there.
    static Task WalkTo(Orc& orc, Vec3 place);

    int Space() const;
    int LineCount() const { return static_cast<int>(lineUp.size()); }
    const Vec3& WaitPos() const { return waitPos; }
    Vec3 LineCorner() const { return lineShape.Corner(waitPos); }

    /// Takes the front orc out of the line and sets it walking; `SetLineUpPos` then closes the gap.
    Orc& TakeFromLine();
    void SetLineUpPos();

private:
    const TrainingValueState& Levels() const;
    Task RunLineUp();
    void StepInLine(Orc& orc, int index) const;
    BigAmount AddMoney() const;
    static void ShowParticle(const Orc& orc, const BigAmount& money);

    std::string id;
    std::vector<SceneObject*> trainingPos;
    LineShape lineShape;
    Vec3 waitPos{0};
    std::vector<Orc*> train; ///< At a spot or on the way to one.
    std::deque<Orc*> lineUp;
    TaskHandle lineUpPos;
};

} // namespace tuskhold
