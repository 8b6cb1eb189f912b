/*
 * Keeps the line and the spots of a training ground and pays for each finished training. An orc
 * joins the line through `AddInLine`, is sent off by `MoveOutLine`, takes up capacity through
 * `AddInTrain` and leaves through `MoveOutTrain`. Both lists hold plain pointers, so an orc has to
 * outlive its stay in them. One frame task walks the line and is started anew whenever an orc
 * joins or leaves it. How an orc reaches its spot and what is undone afterwards is left to the
 * derived kinds.
 */
#include "simulation/training/TrainingObject.h"

#include "boosts/InstructorSystem.h"
#include "boosts/achievements/AchievementManager.h"
#include "engine/scene/Fields.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/EpicBonus.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/CampTap.h"
#include "simulation/orc/Orc.h"
#include "simulation/path/PathNodeTable.h"
#include "tutorial/TutorialSystem.h"
#include "ui/UIStation.h"
#include "ui/effects/FlyObject.h"
#include "ui/effects/Particle.h"
#include "ui/popups/camp/PopupTraining.h"

namespace tuskhold {
namespace {

/// Trainings are counted only while a mission asks for them.
void CountTrainedOrc() {
    AchievementManager& achievements = AchievementManager::Instance();
    if (achievements.IsNowMission(eAchievementTypeTitle::Orc, eAchievementTypeContent::Trained)) {
        achievements.AddRecordValue(eAchievementTypeTitle::Orc, eAchievementTypeContent::Trained);
    }
}

} // namespace

float TrainingObject::InstructorPace() {
    return GameSystem::InstructorSystem().IsAct() ? 2 : 1;
}

// The ground's own table value times the factor for its saved reward level, so both tables need an
// entry for what is asked.
BigAmount TrainingObject::BaseReward(std::string_view groundID) {
    const int level = PlayerDataSystem::Instance().GetTrainingValueState(groundID).RewardLevel;
    return ResourceStation::LoadJson<TrainingTable>().RewardValue(groundID) *
           ResourceStation::LoadJson<TrainingRewardTable>().RewardValue(level);
}

void TrainingObject::Declare(Fields& fields) {
    fields.Required("ID", id);
    fields.Required("TrainingPos", trainingPos);
}

void TrainingObject::Awake() {
    // Looks the waiting place up by the ground's ID, so the fields must have been loaded before
    // this runs. Every slot of the line is worked out from this place.
    waitPos = NodePos(id);
}

void TrainingObject::OnTap(const PointerEvent& event) {
    if (AcceptCampTap(event, eBehindPopups::Counts)) {
        TutorialSystem::Instance().DoneStep("ShowPopupTraining");
        UIStation::Instance().AddToLine(eUI::Training, [this] { PopupTraining::PopShow(id); });
    }
}

const TrainingValueState& TrainingObject::Levels() const {
    return PlayerDataSystem::Instance().GetTrainingValueState(id);
}

int TrainingObject::Space() const {
    return Levels().SpaceLevel;
}

bool TrainingObject::IsTrainFull() const {
    // An orc still walking to its spot counts too. With a space level of 3, the third orc added
    // makes the ground full.
    return std::ssize(train) >= Space();
}

bool TrainingObject::IsLineUpFull() const {
    return LineCount() >= Levels().LineLevel;
}

float TrainingObject::GetTrainingTime() const {
    return TrainingTimeAt(Levels().TimeLevel);
}

float TrainingObject::TrainingTimeAt(int timeLevel) {
    constexpr float TimeAtLevelZero = 60.8F;
    constexpr float TimeSavedByLevel = 0.8F;
    // Level 1 gives 60.8 - 0.8 = 60 seconds, which is `NormalSpeedTime`, and level 11 gives 60.8 -
    // 8.8 = 52. The result is positive only below level 76.
    return TimeAtLevelZero - TimeSavedByLevel * static_cast<float>(timeLevel);
}

float TrainingObject::GetCD() const {
    return EpicBonus::Duration(eEpicUpgrades::TrainingTime, GetTrainingTime());
}

void TrainingObject::AddInLine(Orc& orc) {
    lineUp.push_back(&orc);
    SetLineUpPos();
}

void TrainingObject::MoveOutLine() {
    if (lineUp.empty()) {
        return;
    }
    // The orc leaves the line before the task restarts, so the next one gets index 0 and moves up.
    // Its state changes last, when the line no longer steers it.
    Orc& front = TakeFromLine();
    SetLineUpPos();
    front.SetState(eOrcState::MoveToTrainingSpot);
}

Orc& TrainingObject::TakeFromLine() {
    // The line must not be empty here, as `front` on an empty deque is undefined. `MoveOutLine`
    // checks that first.
    Orc& front = *lineUp.front();
    lineUp.pop_front();
    front.PlayStandBy(false, false);
    return front;
}

void TrainingObject::SetLineUpPos() {
    // The running task is disposed of before a new one starts, so that two loops never steer the
    // same orcs.
    lineUpPos.Dispose();
    lineUpPos = StartTask(RunLineUp());
}

// Gives every waiting orc one step a frame and ends once the line is empty; the next `AddInLine`
// starts it again. Nothing called from the inner loop may add or remove orcs, since that would
// invalidate the deque's iterators.
Task TrainingObject::RunLineUp() {
    while (!lineUp.empty()) {
        for (int index = 0; Orc * orc : lineUp) {
            StepInLine(*orc, index++);
        }
        co_await NextFrame();
    }
}

void TrainingObject::StepInLine(Orc& orc, int index) const {
    const Vec3 slot = GetLinePos(index);
    const Vec3 corner = LineCorner();
    // Slots up to `turnI` lie before the bend. With `turnI` at 3, index 4 is the first that may
    // have to go round by the corner instead of straight to its slot.
    const bool isPastCorner = index > lineShape.turnI;
    const bool goesByCorner = isPastCorner && lineShape.IsOffBentLeg(orc.Position(), corner, slot);
    orc.WalkTo(goesByCorner ? corner : slot);

    const bool isInPlace = orc.IsAt(slot);
    if (isInPlace) {
        // Beyond the bend the line looks toward the corner, before it toward the waiting place, so
        // each orc faces the way the line moves.
        orc.FaceDirect(isPastCorner ? corner : waitPos);
    }
    orc.PlayStandBy(isInPlace, false);
}

void TrainingObject::AddInTrain(Orc& orc) {
    // An orc that is already listed is neither counted nor led to a spot a second time. A new one
    // is listed before it sets off, so its place is taken while it walks.
    if (std::ranges::find(train, &orc) == train.end()) {
        train.push_back(&orc);
        GoTrainingPos(orc);
    }
}

// The place is copied into the coroutine, but the orc is held by reference and must live until the
// walk ends.
Task TrainingObject::WalkTo(Orc& orc, Vec3 place) {
    while (!orc.IsAt(place)) {
        orc.WalkTo(place);
        co_await NextFrame();
    }
}

void TrainingObject::CheckSpace() {
    if (!IsTrainFull()) {
        // Sends at most one orc per call, even if several places are free.
        MoveOutLine();
    }
}

void TrainingObject::MoveOutTrain(Orc& orc) {
    // Frees the place first, so whatever `AfterTraining` sets off already sees the spare capacity.
    // Erasing an orc that is not listed does nothing, yet the pay still follows, so this must be
    // called once per finished training.
    std::erase(train, &orc);
    ShowParticle(orc, AddMoney());
    CountTrainedOrc();
    AfterTraining(orc);
}

BigAmount TrainingObject::AddMoney() const {
    // The floor comes before the doubling: 10.7 after the bonus becomes 10 and pays 20, not 21.
    // The returned amount is the one credited, so the text and the coin show the same figure.
    const BigAmount reward = 2 * EpicBonus::Profit(eEpicUpgrades::TrainingProfit, BaseReward(id)).Floor();
    // The counter on screen follows when the flying coin reaches it.
    ValueSystem::Instance().AddMoney(reward, false);
    return reward;
}

void TrainingObject::ShowParticle(const Orc& orc, const BigAmount& money) {
    const Vec3 start = orc.EndTraining_ParticleCoinPos();
    ShowParticleWithText(start, Common::BigNumberString(money));
    FlyCoin::Send(money, start, FlyCoin::LayerFor(UIStation::HaveAnyPopupOpen()));
}

} // namespace tuskhold
