/*
 * Sells the upgrades of the ground named by nowID and turns to its neighbours. SetData sets nowID
 * and redraws the whole popup from it, with the levels read afresh from PlayerDataSystem. A
 * purchase runs from a row's callback to its LevelUp method, then through Raise, which stores the
 * new level, and ends by redrawing the part it changed. The arrows go through Page and Turn back
 * to SetData. A known ground must therefore be set before anything is drawn or bought.
 */
#include "ui/popups/camp/PopupTraining.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/EpicBonus.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "foundation/tables/LocalizationTable.h"
#include "simulation/training/TrainingObject.h"
#include "tutorial/TutorialSystem.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {
namespace {

constexpr int LevelsPerMilestone = 25;
constexpr float BonusPerMilestone = 0.1F;
constexpr float TurnDelay = 0.33F;

const TrainingTable& Grounds() {
    return ResourceStation::LoadJson<TrainingTable>();
}

} // namespace

void PopupTraining::PopShow(std::string_view id) {
    if (id.empty()) {
        UIStation::Instance().RemoveAction(Kind);
    } else {
        UIStation::Canvas<PopupTraining>().Show(id);
    }
}

float PopupTraining::BonusReward(std::string_view id) {
    // The integer division drops the levels past the last milestone. Level 24 gives 0 milestones
    // and a factor of 1, level 60 gives 2 and 1.2, and the top level of 400 gives 16 and 2.6.
    const int milestones = PlayerDataSystem::Instance().GetTrainingValueState(id).RewardLevel / LevelsPerMilestone;
    return 1 + (static_cast<float>(milestones) * BonusPerMilestone);
}

std::string PopupTraining::RewardText(const BigAmount& reward) {
    constexpr int LargestWithHundredths = 1000;
    constexpr int Hundred = 100;
    // Larger rewards lose their fraction before they are shortened. Exactly 1000 still takes the
    // path below, which also keeps the product there at 100000 or less, small enough for an int.
    if (reward > LargestWithHundredths) {
        return Common::BigNumberString(reward.Floor());
    }
    // A reward of 12.5 becomes 1250, which splits into 12 and 50 and reads "12.50". A reward of 12
    // leaves no remainder and reads "12". The two-digit format keeps 12.05 from turning into
    // "12.5".
    const auto [whole, hundredths] = std::div((reward * Hundred).ToInt(), Hundred);
    return hundredths > 0 ? fmt::format("{}.{:02}", whole, hundredths) : std::to_string(whole);
}

void PopupTraining::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("AnimatorPopup", animatorPopup);
    fields.Required("TextTitle", textTitle);
    fields.Required("TextContent", textContent);
    fields.Required("TextBonus", textBonus);
    fields.Required("AnimatorBonus", animatorBonus);
    fields.Required("ImageValue", imageValue);
    fields.Required("TextValueMin", textValueMin);
    fields.Required("TextValueMax", textValueMax);
    fields.Required("ImageBG", imageBG);
    fields.Required("ImageBack", imageBack);
    fields.Required("ImageIcon", imageIcon);
    fields.Required("ImageIconBack", imageIconBack);
    fields.Required("Gradient1", gradient1);
    fields.Required("Gradient2", gradient2);
    fields.Required("ElementValue", elementValue);
    fields.Required("ElementSpeed", elementSpeed);
    fields.Required("ElementCapacity", elementCapacity);
    fields.Required("ElementQueue", elementQueue);
    fields.Required("ButtonLeft", buttonLeft);
    fields.Required("ButtonRight", buttonRight);
}

void PopupTraining::Start() {
    Popup::Start();
    OnAnswer(*buttonLeft, [this] { DoLeft(); });
    OnAnswer(*buttonRight, [this] { DoRight(); });
}

// The Show without an id is private in this class, so code that holds a PopupTraining has to name
// the ground it wants.
void PopupTraining::Show(std::string_view id) {
    Popup::Show();
    SetData(id);
}

void PopupTraining::DoClose() {
    TutorialSystem::Instance().DoneStep("ClickClose");
    Popup::DoClose();
}

SceneObject& PopupTraining::TransformCloseButton() const {
    return CloseButton().Object();
}

void PopupTraining::SetData(std::string_view id) {
    // Must come first, since everything below looks its values up by nowID.
    nowID = id;
    textTitle->SetText(Localized(Grounds().LocalName(nowID)));
    textContent->SetText(Localized(Grounds().LocalInfo(nowID)));
    ShowReward();
    ShowSpeed();
    ShowCapacity();
    ShowQueue();
    ShowBackground();
}

void PopupTraining::ShowReward() {
    ShowMilestones();
    const int level = Levels().RewardLevel;
    elementValue->SetData({
        .level = level,
        .maxLevel = MaxRewardLevel,
        .content = RewardText(EpicBonus::Profit(eEpicUpgrades::TrainingProfit, TrainingObject::BaseReward(nowID))),
        .cost = Grounds().RewardCost(nowID) * ResourceStation::LoadJson<TrainingValueCostTable>().Cost(level),
        .levelUp = [this] { LevelUpReward(); },
    });
}

void PopupTraining::ShowMilestones() {
    const int level = Levels().RewardLevel;
    const int past = level % LevelsPerMilestone;
    // At the top level there is no next milestone to head for. Level 400 is itself a multiple of
    // 25, so without this case the bar would be empty and the labels would promise Lv425.
    const bool isAtTop = level >= MaxRewardLevel;
    textBonus->SetText(fmt::format("x{:.2f}", BonusReward(nowID)));
    // At level 60, `past` is 10, so the bar is filled to 0.4 and the labels read Lv50 and Lv75.
    imageValue->SetFill(isAtTop ? 1 : static_cast<float>(past) / LevelsPerMilestone);
    textValueMin->SetText(isAtTop ? "" : fmt::format("Lv{}", level - past));
    textValueMax->SetText(isAtTop ? "" : fmt::format("Lv{}", level - past + LevelsPerMilestone));
}

void PopupTraining::ShowSpeed() {
    const int level = Levels().TimeLevel;
    // The bonus divides the time, so a factor of 2 halves the seconds shown.
    const float seconds = TrainingObject::TrainingTimeAt(level) / EpicBonus::Factor(eEpicUpgrades::TrainingTime);
    elementSpeed->SetData({
        .level = level,
        .maxLevel = MaxTimeLevel,
        .content = Common::FloatString(seconds),
        .cost = Grounds().TimeCost(nowID) * ResourceStation::LoadJson<TrainingSpeedCostTable>().Cost(level),
        .levelUp = [this] { LevelUpTime(); },
    });
}

// The level is itself the figure on show, and its limit comes from the ground's table entry
// instead of a constant in this class.
void PopupTraining::ShowCapacity() {
    const int level = Levels().SpaceLevel;
    elementCapacity->SetData({
        .level = level,
        .maxLevel = Grounds().SpaceMax(nowID),
        .content = std::to_string(level),
        .cost = Grounds().SpaceCost(nowID) * ResourceStation::LoadJson<TrainingCapacityCostTable>().Cost(level),
        .levelUp = [this] { LevelUpSpace(); },
    });
}

void PopupTraining::ShowQueue() {
    const int level = Levels().LineLevel;
    elementQueue->SetData({
        .level = level,
        .maxLevel = MaxLineLevelOf(nowID),
        .content = std::to_string(level),
        .cost = Grounds().LineCost(nowID) * ResourceStation::LoadJson<TrainingQueueCostTable>().Cost(level),
        .levelUp = [this] { LevelUpLine(); },
    });
}

void PopupTraining::ShowBackground() {
    const TrainingData& ground = Grounds().Data(nowID);
    imageBG->SetColor(ground.BGColor2);
    imageIconBack->SetColor(ground.BGColor2);
    imageBack->SetSprite(AtlasStation::GetSprite(eBundle::TrainingBackSpriteAtlas, ground.Asset));
    imageIcon->SetSprite(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, ground.Icon));
    gradient1->SetColors(ground.BGColor1, ground.BGColor2);
    gradient2->SetColors(ground.BGColor2, ground.BGColor3);
}

void PopupTraining::LevelUpReward() {
    Raise(&TrainingValueState::RewardLevel, eAchievementTypeContent::Value);
    // Levels is read again after Raise, so this tests the new level. Going from 24 to 25 plays the
    // animation and the sound, and going from 25 to 26 does not.
    if (Levels().RewardLevel % LevelsPerMilestone == 0) {
        animatorBonus->Play("Show");
        MusicSystem::Instance().PlaySound(SoundName::Graduation);
    }
    ShowReward();
}

void PopupTraining::LevelUpTime() {
    Raise(&TrainingValueState::TimeLevel, eAchievementTypeContent::Speed);
    ShowSpeed();
}

void PopupTraining::LevelUpSpace() {
    Raise(&TrainingValueState::SpaceLevel, eAchievementTypeContent::Capacity);
    TutorialSystem::Instance().DoneStep("UpgradeCapacity");
    const auto& grounds = GameSystem::Instance().TrainingObjects();
    // The ground is searched for because it may have no object in the simulation, and then there
    // is nothing to tell. CheckSpace comes after Raise, so the new level is already stored when it
    // runs.
    if (const auto ground = grounds.find(nowID); ground != grounds.end()) {
        ground->second->CheckSpace();
    }
    ShowCapacity();
}

void PopupTraining::LevelUpLine() {
    Raise(&TrainingValueState::LineLevel, eAchievementTypeContent::Size);
    ShowQueue();
}

// The member pointer picks which level goes up, so all four upgrades share this path. Levels gives
// a read-only reference, hence the copy: one field is raised in it, and the others go back
// unchanged. It neither charges nor checks a maximum, as the rows were given both the price and
// the limit.
void PopupTraining::Raise(int TrainingValueState::* level, eAchievementTypeContent counted) {
    TrainingValueState raised = Levels();
    ++(raised.*level);
    AchievementManager::Instance().AddRecordValue(NowTitle(), counted);
    PlayerDataSystem::Instance().SetTrainingValueState(nowID, raised);
}

const TrainingValueState& PopupTraining::Levels() const {
    return PlayerDataSystem::Instance().GetTrainingValueState(nowID);
}

void PopupTraining::Page(int step, std::string_view leaving, std::string_view arriving) {
    Feedback();
    animatorPopup->Play(leaving);
    // The ground changes only after the delay, so the leaving animation starts with the old
    // content still on show. The callback keeps `this` and a view of the second name, so both must
    // last until it fires. DoLeft and DoRight pass string literals, which last for the whole run.
    Common::Timer(TurnDelay, [this, step, arriving] {
        Turn(step);
        animatorPopup->Play(arriving);
    });
}

void PopupTraining::Turn(int step) {
    const auto& grounds = GameSystem::Instance().TrainingObjects();
    // With no grounds there is nothing to turn to, and the remainder below would divide by zero.
    if (grounds.empty()) {
        return;
    }
    const auto shown = grounds.find(nowID);
    // Among 4 grounds, a step of 1 from index 3 gives 4 and wraps to 0, and a step of -1 from
    // index 0 gives -1 and goes to 3. A ground that is not found counts as index -1, so a step
    // forward shows the first ground and a step back the last.
    const std::ptrdiff_t next = (shown != grounds.end() ? shown - grounds.begin() : -1) + step;
    const std::ptrdiff_t count = std::ssize(grounds);
    SetData(std::next(grounds.begin(), next < 0 ? count - 1 : next % count)->first);
}

} // namespace tuskhold
