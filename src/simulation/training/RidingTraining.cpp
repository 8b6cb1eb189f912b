#include "simulation/training/RidingTraining.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "simulation/orc/Orc.h"

namespace tuskhold {
namespace {

constexpr std::size_t EntrySpot = 0;
constexpr std::size_t ExitSpot = 1;
constexpr float CourseHeading = -90;

/// Keeps the timer over a rider upright and turned to the camera for as long as the ride lasts: the rider's clip would
/// turn it away.
Task FixRotation(Orc& orc) {
    while (orc.StateNow() == eOrcState::DoTraining) {
        orc.FixSpriteCDRotation();
        co_await NextFrame();
    }
}

} // namespace

void RidingTraining::Declare(Fields& fields) {
    TrainingObject::Declare(fields);
    if (TrainingPos().size() != 2) {
        fields.Fail("TrainingPos", "expected an entry and an exit");
    }
}

Task RidingTraining::Ride(Orc& orc) {
    co_await WalkTo(orc, TrainingPos()[EntrySpot]->Position());
    orc.Object().SetPosition(Object().Position() + course.origin);
    orc.SetHeading(CourseHeading);
    orc.SetState(eOrcState::DoTraining);
    co_await FixRotation(orc);
}

void RidingTraining::Training(Orc& orc) {
    const SceneObject& mount = orc.AttachModel(eBundle::TrainingOrc, course.model);
    SceneObject* rider = mount.Children().at(0)->Children().at(0);
    orc.SetSpriteCDParent(rider);
    orc.AnimatorOrcTraining()->Play(course.clip);
}

void RidingTraining::AfterTraining(Orc& orc) {
    orc.SetSpriteCDParent(nullptr);
    orc.Object().SetPosition(TrainingPos()[ExitSpot]->Position());
    orc.SetHeading(CourseHeading);
}

} // namespace tuskhold
