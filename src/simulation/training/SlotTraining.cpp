/*
 * Gives each orc a spot of its own for the length of its training. A spot is claimed before the
 * walk begins, and the orc then walks there, turns and starts training; the claim ends when the
 * training does. The grounds differ in the walk, the turn, the prop shown and the exercise, which
 * the base class calls through virtual methods or reads from the data passed to its constructor.
 */
#include "simulation/training/SlotTraining.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "simulation/orc/Orc.h"

#include <fmt/format.h>

namespace tuskhold {
namespace {

constexpr float DownRangeHeading = -84.5F;
constexpr std::size_t MagicTargets = 3;
// Indexed by spot, with a target number as the value: spot 0 faces target 1 and spot 2 faces
// target 0. Each target serves three spots.
constexpr std::array<std::size_t, 9> MagicTargetOfSpot{1, 2, 0, 2, 0, 1, 1, 0, 2};

} // namespace

void SlotTraining::Awake() {
    TrainingObject::Awake();
    usedPos.resize(TrainingPos().size());
}

void SlotTraining::CheckSpace() {
    for (std::size_t spot = 0; spot < TrainingPos().size(); ++spot) {
        // Spots count from 0, so a capacity of 2 shows the props of spots 0 and 1.
        Prop(spot).SetActive(std::cmp_less(spot, Space()));
    }
    TrainingObject::CheckSpace();
}

void SlotTraining::GoTrainingPos(Orc& orc) {
    // The lowest free spot is always one of those shown.
    const auto free = std::ranges::find(usedPos, nullptr);
    // Claiming the spot here, before the walk, keeps the next orc from choosing it while this one
    // is still on its way.
    if (free != usedPos.end()) {
        *free = &orc;
        StartTask(TakeSpot(orc, free - usedPos.begin()));
    }
}

Task SlotTraining::TakeSpot(Orc& orc, std::size_t spot) {
    co_await WalkToSpot(orc, spot);
    TurnAtSpot(orc, spot);
    orc.SetState(eOrcState::DoTraining);
}

Task SlotTraining::WalkToSpot(Orc& orc, std::size_t spot) {
    return WalkTo(orc, TrainingPos()[spot]->Position());
}

void SlotTraining::TurnAtSpot(Orc& orc, std::size_t spot) const {
    orc.FaceDirect(Prop(spot).Position());
}

void SlotTraining::Training(Orc& orc) {
    orc.AttachModel(eBundle::TrainingOrc, exercise.model);
    if (exercise.clip != nullptr) {
        // Clip names count from 1, hence the added one: a roll of 0 plays "chop1" on the axe
        // ground.
        const int number = App().Dice().Range(0, exercise.clipCount) + 1;
        orc.AnimatorOrcTraining()->Play(fmt::format("{}{}", exercise.clip, number));
    }
}

void SlotTraining::AfterTraining(Orc& orc) {
    std::ranges::replace(usedPos, &orc, nullptr);
}

void TrainingBow::TurnAtSpot(Orc& orc, std::size_t /*spot*/) const {
    orc.SetHeading(DownRangeHeading);
}

Task TrainingFist::WalkToSpot(Orc& orc, std::size_t spot) {
    co_await WalkTo(orc, WaitPos());
    co_await SlotTraining::WalkToSpot(orc, spot);
}

void TrainingMagic::Declare(Fields& fields) {
    SlotTraining::Declare(fields);
    fields.Required("TrainingTargets", trainingTargets);
    if (trainingTargets.size() != MagicTargets) {
        fields.Fail("TrainingTargets", "expected three targets");
    }
}

void TrainingMagic::TurnAtSpot(Orc& orc, std::size_t spot) const {
    // Spots past the end of the table have no target, and an orc there keeps the heading it
    // arrived with.
    if (spot < MagicTargetOfSpot.size()) {
        orc.FaceDirect(trainingTargets[MagicTargetOfSpot[spot]]->Position());
    }
}

} // namespace tuskhold
