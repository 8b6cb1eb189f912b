/*
 * Trains a single crew against one golem. While an orc trains, its walking model is hidden and the
 * figure above its spot is shown instead, with the orc's timer attached to the spot; afterwards
 * both are put back. The golem idles until the first batch is ready.
 */
#include "simulation/training/TrainingGolem.h"

#include "boosts/InstructorSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/orc/Orc.h"

namespace tuskhold {

void TrainingGolem::Declare(Fields& fields) {
    BatchTraining::Declare(fields);
    fields.Required("AnimatorGolem", animatorGolem);
}

void TrainingGolem::Awake() {
    BatchTraining::Awake();
    // The one crew has a seat for each place of the highest capacity, so later levels need no new
    // seats.
    FormCrews(1, ResourceStation::LoadJson<TrainingTable>().SpaceMax(ID()));
    animatorGolem->Play("idle");
    HideAllTraining();
}

void TrainingGolem::HideAllTraining() const {
    for (const SceneObject* spot : TrainingPos()) {
        spot->Parent()->SetActive(false);
    }
}

void TrainingGolem::Start() {
    GameSystem::InstructorSystem().RegisterCD(*this);
}

void TrainingGolem::OnCD(eCoolDownStateNow /*stateNow*/, std::type_index /*type*/) {
    animatorGolem->SetSpeed(GetSpeed(GetCD()));
}

Task TrainingGolem::WalkToSeat(Orc& orc, Vec3 seat) {
    // Those behind the bend follow the line to its corner instead of cutting across.
    const Vec3 corner = LineCorner();
    // The first leg runs along z and shares the corner's x, so only orcs on the second leg differ
    // here and take the detour.
    if (orc.Position().x != corner.x) {
        co_await WalkTo(orc, corner);
    }
    co_await WalkTo(orc, seat);
}

void TrainingGolem::OnBatchReady(int /*no*/) {
    animatorGolem->Play("golem");
}

void TrainingGolem::Training(Orc& orc) {
    SceneObject* spot = SeatOf(orc).spot;
    orc.ShowOrcWalkObject(false);
    spot->Parent()->SetActive(true);
    orc.SetSpriteCDParent(spot);
}

void TrainingGolem::AfterTraining(Orc& orc) {
    // The seat is looked up before the base class clears it; afterwards `SeatOf` would no longer
    // find the orc and would throw.
    SeatOf(orc).spot->Parent()->SetActive(false);
    orc.SetSpriteCDParent(nullptr);
    BatchTraining::AfterTraining(orc);
}

} // namespace tuskhold
