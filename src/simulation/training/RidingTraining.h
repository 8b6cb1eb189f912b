#pragma once

#include "simulation/training/TrainingObject.h"

namespace tuskhold {

/// A ground whose orcs run a course. The course is the clip of the model they wear, so any number ride at once; its
/// two spots are the entry and the exit.
class RidingTraining : public TrainingObject {
public:
    void Declare(Fields& fields) override;
    void Training(Orc& orc) override;

protected:
    struct Course {
        const char* model;
        const char* clip;
        Vec3 origin; ///< Where the clip is played from, measured from the ground's own position.
    };

    RidingTraining(const LineShape& shape, const Course& ridden) : TrainingObject(shape), course(ridden) {}

private:
    void GoTrainingPos(Orc& orc) override { StartTask(Ride(orc)); }
    void AfterTraining(Orc& orc) override;
    Task Ride(Orc& orc);

    Course course;
};

class TrainingDesert : public RidingTraining {
public:
    TrainingDesert() : RidingTraining(LineShapes::Desert, {"orc_wolf_run", "wolf_run", {0, 0, 8}}) {}
};

class TrainingSwamp : public RidingTraining {
public:
    TrainingSwamp() : RidingTraining(LineShapes::Swamp, {"orc_swamp", "swamp", {0, 0, 0}}) {}
};

} // namespace tuskhold
