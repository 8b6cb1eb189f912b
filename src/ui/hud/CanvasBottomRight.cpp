/*
 * Wires the two lower right buttons to their popups and keeps the badge on the quest button in
 * step with the number of claimable achievements. The achievement manager pushes that number to
 * the observer joined in `Start`.
 */
#include "ui/hud/CanvasBottomRight.h"

#include "boosts/achievements/AchievementManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "foundation/assets/AtlasStation.h"
#include "ui/hud/PopupButton.h"
#include "ui/popups/camp/PopupEpicUpgrades.h"
#include "ui/popups/rewards/PopupAchievements.h"

#include <algorithm>

namespace tuskhold {
namespace {

constexpr int HighestBadge = 9;

} // namespace

void CanvasBottomRight::Declare(Fields& fields) {
    fields.Required("ButtonQuest", buttonQuest);
    fields.Required("ImageTip", imageTip);
    fields.Required("ButtonUpgrade", buttonUpgrade);
}

void CanvasBottomRight::Start() {
    // A tap takes the badge away at once, and it stays away until the manager next reports a
    // number above 0.
    buttonQuest->clicked.Add([this] { ShowTip(0); });
    QueueOnTap(*buttonQuest, eUI::Achievements, &PopupAchievements::PopShow);
    QueueOnTap(*buttonUpgrade, eUI::EpicUpgrades, &PopupEpicUpgrades::PopShow);
    AchievementManager::Instance().JoinObserver([this](int claimable) { ShowTip(claimable); });
}

void CanvasBottomRight::ShowTip(int claimable) const {
    imageTip->SetAlpha(claimable > 0 ? 1 : 0);
    if (claimable > 0) {
        // The sprites are named by number and end at 9: 3 claimable missions give "Tip_3", and 12
        // give min(12, 9), so "Tip_9".
        const std::string name = Common::Format("Tip_{0}", std::min(claimable, HighestBadge));
        imageTip->SetSprite(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, name));
    }
}

} // namespace tuskhold
