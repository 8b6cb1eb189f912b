/*
 * Binds one list row to one mission and lets the player claim its reward. SetData looks the
 * mission up, fills in what stays fixed and ends in Refresh, which draws progress and the button's
 * state. A click runs GetReward, which shows the reward and raises claimed once the manager
 * accepts the completion. Both id and data come from SetData, so it must run before a refresh or a
 * click.
 */
#include "ui/popups/rewards/ElementAchievements.h"

#include "boosts/achievements/AchievementManager.h"
#include "boosts/achievements/AchievementTable.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/LocalizationTable.h"
#include "ui/Feedback.h"
#include "ui/effects/FlyObject.h"

#include <algorithm>

namespace tuskhold {
namespace {

const Sprite* Icon(std::string_view name) {
    return AtlasStation::GetSprite(eBundle::IconSpriteAtlas, name);
}

/// Levels and gates start at 1, so a mission that counts purchases names the number that they lead to.
std::int64_t NamedTarget(const AchievementData& mission) {
    // With Times at 9, a type ending in the Trained name shows 9, and any other type shows 10.
    const bool countsTrainings = mission.Type.ends_with(EnumName(eAchievementTypeContent::Trained));
    return countsTrainings ? mission.Times : mission.Times + 1;
}

} // namespace

void ElementAchievements::Declare(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("iconback", iconback);
    fields.Required("title", title);
    fields.Required("info", info);
    fields.Required("bar", bar);
    fields.Required("nowValue", nowValue);
    fields.Required("maxValue", maxValue);
    fields.Required("button", button);
    fields.Required("rewardicon", rewardicon);
    fields.Required("profit", profit);
}

void ElementAchievements::Awake() {
    button->clicked.Add([this] { GetReward(); });
}

void ElementAchievements::SetData(const std::string& missionID) {
    id = missionID;
    // Points into the table instead of copying the entry, so the table has to stay loaded while
    // the row is in use.
    data = &ResourceStation::LoadJson<AchievementTable>().Data(id);
    Object().SetName(id);

    icon->SetSprite(Icon(data->AssetIcon));
    iconback->SetColor(data->ColorBack);
    title->SetText(Localized(data->LocalName));
    info->SetText(Localized(data->LocalInfo, NamedTarget(*data)));
    maxValue->SetText(std::to_string(data->Times));
    profit->SetText(Common::BigNumberString(data->ProfitValue));

    const bool paysGems = data->ProfitType == AchievementData::GemProfit;
    // A mission that pays neither gems nor money hides the icon, so the coin sprite set below does
    // not show.
    rewardicon->Object().SetActive(paysGems || data->ProfitType == AchievementData::MoneyProfit);
    rewardicon->SetSprite(Icon(paysGems ? Common::Gem : Common::Coin));
    rewardicon->SetNativeSize();
    Refresh();
}

void ElementAchievements::Refresh() {
    // Capped at the target, so 12 done out of 10 reads as 10.
    const std::int64_t counter = std::min(AchievementManager::NowValue(data->Type), data->Times);
    const auto bar_max = static_cast<float>(data->Times);
    // At 3 of 4 the bar stands at 0.75. Testing the counter first also keeps a target of zero from
    // dividing by zero; the bar is then full.
    bar->SetFill(counter < data->Times ? static_cast<float>(counter) / bar_max : 1);
    nowValue->SetText(std::to_string(counter));
    button->SetInteractable(AchievementManager::Instance().AchievementState(id) == eAchievementState::Achieved);
}

void ElementAchievements::GetReward() {
    // The manager decides whether the claim counts, so a click that it turns down shows no reward
    // and leaves the list alone.
    if (AchievementManager::Instance().Complete(id)) {
        Feedback(SoundName::AchievementFinish);
        // Has to come before claimed is raised: a listener may call SetData on this very row, and
        // data would then describe another mission.
        ShowReward();
        claimed.Raise();
    }
}

void ElementAchievements::ShowReward() const {
    const Vec3 start = button->Object().Position();
    if (data->ProfitType == AchievementData::GemProfit) {
        FlyGem::Send(static_cast<int>(data->ProfitValue), start);
    } else if (data->ProfitType == AchievementData::MoneyProfit) {
        FlyCoin::Send(data->ProfitValue, start);
    }
    UIStation::ShowButtonParticle(button->Object());
}

} // namespace tuskhold
