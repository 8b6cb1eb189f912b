#pragma once

#include "simulation/training/TrainingObject.h"

#include <span>

namespace tuskhold {

/// A ground where every orc queues, and batches from the front of the line train together. Its spots are divided
/// among one or more crews; a crew takes a new batch whenever it is empty.
class BatchTraining : public TrainingObject {
public:
    void Update() override;
    void AddInTrain(Orc& orc) override;

    /// Nobody moves up alone.
    void MoveOutLine() override {}

protected:
    struct Seat {
        SceneObject* spot = nullptr;
        Orc* orc = nullptr;
        Orc* readyOrc = nullptr; ///< Its orc, once it has arrived.
    };

    using TrainingObject::TrainingObject;

    /// Divides the spots, in their order, among crews of equal size.
    void FormCrews(int count, int seatsEach);
    std::span<const Seat> Crew(int no) const;
    bool IsEmpty(int no) const;
    const Seat& SeatOf(const Orc& orc) const;

    /// The speed of the ground's own clips for trainings of `cd` seconds.
    static float GetSpeed(float cd) { return 1 / (cd / NormalSpeedTime) * InstructorPace(); }

    virtual Task WalkToSeat(Orc& orc, Vec3 seat) { return WalkTo(orc, seat); }

    /// The whole batch of a crew has just begun to train.
    virtual void OnBatchReady(int no) = 0;

    void AfterTraining(Orc& orc) override;

private:
    void GoTrainingPos(Orc& orc) override;
    void TakeBatch(int no);
    Task TakeSeat(Orc& orc);
    bool IsReady(int no) const;
    Task DelayTillReady(int no);
    std::size_t SeatIndex(const Orc& orc) const;

    std::vector<Seat> seats;
    int crewCount = 0;
    int crewSize = 0;
};

} // namespace tuskhold
