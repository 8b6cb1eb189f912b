/*
 * Runs two catapults, each worked by its own crew of four. When a batch is ready, a looping task
 * plays the loaders, the catapult's arm, the pullers and the throw in turn, for as long as the
 * crew has an orc. The waits between the steps and the catapult's clip both scale with `GetSpeed`,
 * which keeps orcs and machine in step. The orcs only stand by until this task gives them a clip.
 */
#include "simulation/training/TrainingCatapult.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "simulation/orc/Orc.h"

namespace tuskhold {
namespace {

constexpr std::string_view Loader = "PutStone";
constexpr std::string_view Puller = "Pull";

// Seconds at normal speed.
constexpr float LoadTime = 0.5F;
constexpr float HoldTime = 1;
constexpr float PullTime = 1.5F;
constexpr float ThrowTime = 6;

bool HasRole(const SceneObject& seat, std::string_view role) {
    return seat.Name().find(role) != std::string::npos;
}

} // namespace

void TrainingCatapult::Declare(Fields& fields) {
    BatchTraining::Declare(fields);
    fields.Required("AnimatorCatapult", animatorCatapult);
    fields.Required("Catapult2", catapult2);
    if (animatorCatapult.size() != Catapults) {
        fields.Fail("AnimatorCatapult", "expected two catapults");
    }
}

void TrainingCatapult::Awake() {
    BatchTraining::Awake();
    FormCrews(Catapults, SeatsEach);
}

void TrainingCatapult::CheckSpace() {
    // The first four places belong to the first catapult, so the second appears from a capacity of
    // 5.
    catapult2->SetActive(Space() > SeatsEach);
}

void TrainingCatapult::Training(Orc& orc) {
    orc.AttachModel(eBundle::TrainingOrc, HasRole(*SeatOf(orc).spot, Loader) ? "orc_putstone" : "orc_pull");
    orc.AnimatorOrcTraining()->Play("standby");
}

void TrainingCatapult::OnBatchReady(int no) {
    // A cycle that outlasted the batch before simply serves this one too.
    if (!disposableTraining[no].IsRunning()) {
        // The handle is kept per catapult, so a second cycle never drives the same animator
        // alongside a running one.
        disposableTraining[no] = StartTask(RunCycle(no, GetCD()));
    }
}

Task TrainingCatapult::RunCycle(int no, float cd) {
    Animator& catapult = *animatorCatapult[no];
    // Tested only between rounds: a crew that leaves midway still has its throw played to the end.
    while (!IsEmpty(no)) {
        PlayOnCrew(no, Loader, "putstone");
        co_await WaitAtPace(LoadTime, cd);

        // The clip begins with the drawn arm, which is held there until the crew has pulled.
        catapult.SetSpeed(GetSpeed(cd));
        catapult.Play("Animation");
        // The clip needs one frame to put the arm into its first pose before the disabled animator
        // freezes it.
        co_await NextFrame();
        catapult.SetEnabled(false);
        co_await WaitAtPace(HoldTime, cd);

        PlayOnCrew(no, Puller, "pull");
        co_await WaitAtPace(PullTime, cd);

        catapult.SetEnabled(true);
        co_await WaitAtPace(ThrowTime, cd);
    }
}

Task TrainingCatapult::WaitAtPace(float seconds, float cd) {
    while (seconds > 0) {
        co_await NextFrame();
        // The speed is asked for every frame, so a change in the instructor's pace takes effect
        // during a wait. At speed 2 the load time of 0.5 passes in 0.25 seconds.
        seconds -= DeltaTime() * GetSpeed(cd);
    }
}

void TrainingCatapult::PlayOnCrew(int no, std::string_view role, std::string_view clip) const {
    for (const Seat& seat : Crew(no)) {
        // Skips empty seats and orcs that have no training animator.
        Animator* animatorOrc = seat.orc != nullptr ? seat.orc->AnimatorOrcTraining() : nullptr;
        if (animatorOrc != nullptr && HasRole(*seat.spot, role)) {
            animatorOrc->Play(clip);
        }
    }
}

} // namespace tuskhold
