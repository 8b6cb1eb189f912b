#pragma once

#include "boosts/achievements/AchievementManager.h"
#include "ui/Popup.h"
#include "ui/widgets/UpgradeRow.h"

namespace tuskhold {

class Animator;
class Gradient;

/// Sells the four upgrades of one training ground, and pages through the camp's other grounds.
class PopupTraining : public Popup {
public:
    static constexpr eUI Kind = eUI::Training;

    static constexpr int MaxRewardLevel = 400;
    static constexpr int MaxTimeLevel = 50;
    static constexpr int MaxLineLevel = 10;
    static constexpr int MaxLineLevelGelem = 12;
    static constexpr std::string_view IDGelem = "T101";

    static int MaxLineLevelOf(std::string_view id) { return id == IDGelem ? MaxLineLevelGelem : MaxLineLevel; }

    /// With no id it only takes its request back.
    static void PopShow(std::string_view id);

    /// The factor on the label, which steps up at every milestone. The reward table holds the same steps.
    static float BonusReward(std::string_view id);

    /// With hundredths while it is small enough for them to matter: "12", "12.50", "1234", "12.34K".
    static std::string RewardText(const BigAmount& reward);

    PopupTraining() : Popup({.kind = Kind, .release = eRelease::BeforeExit, .closeField = "ButtonClose"}) {}

    void Declare(Fields& fields) override;
    void Start() override;

    void Show(std::string_view id);

    const std::string& NowID() const { return nowID; }
    SceneObject& TransformCapacityButton() const { return elementCapacity->TransformButton(); }
    SceneObject& TransformCloseButton() const;

private:
    using Popup::Show;
    void DoClose() override;

    void SetData(std::string_view id);
    void ShowReward();
    void ShowMilestones();
    void ShowSpeed();
    void ShowCapacity();
    void ShowQueue();
    void ShowBackground();

    void LevelUpReward();
    void LevelUpTime();
    void LevelUpSpace();
    void LevelUpLine();
    void Raise(int TrainingValueState::* level, eAchievementTypeContent counted);
    const TrainingValueState& Levels() const;
    eAchievementTypeTitle NowTitle() const { return TitleOfGround(nowID); }

    void DoLeft() { Page(-1, "Left_L", "Show_R"); }
    void DoRight() { Page(1, "Left_R", "Show_L"); }
    /// Plays the first state, goes `step` grounds on, and plays the second.
    void Page(int step, std::string_view leaving, std::string_view arriving);
    void Turn(int step);

    Animator* animatorPopup = nullptr;
    Text* textTitle = nullptr;
    Text* textContent = nullptr;
    Text* textBonus = nullptr;
    Animator* animatorBonus = nullptr;
    Image* imageValue = nullptr;
    Text* textValueMin = nullptr;
    Text* textValueMax = nullptr;
    Image* imageBG = nullptr;
    Image* imageBack = nullptr;
    Image* imageIcon = nullptr;
    Image* imageIconBack = nullptr;
    Gradient* gradient1 = nullptr;
    Gradient* gradient2 = nullptr;
    ElementTraining* elementValue = nullptr;
    ElementTraining* elementSpeed = nullptr;
    ElementTraining* elementCapacity = nullptr;
    ElementTraining* elementQueue = nullptr;
    Button* buttonLeft = nullptr;
    Button* buttonRight = nullptr;
    std::string nowID;
};

} // namespace tuskhold
