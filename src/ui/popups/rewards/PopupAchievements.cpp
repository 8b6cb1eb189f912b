/*
 * Lists the open missions in a scroll view, reusing its rows. Refresh first makes the rows that
 * are lacking, then binds each to the mission at the same index and hides the rest. A claim in one
 * row raises its signal, which runs Refresh again for the whole list.
 */
#include "ui/popups/rewards/PopupAchievements.h"

#include "boosts/achievements/AchievementManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIStation.h"
#include "ui/popups/rewards/ElementAchievements.h"

namespace tuskhold {

void PopupAchievements::PopShow() {
    UIStation::Show<PopupAchievements>();
}

void PopupAchievements::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ScrollAchievement", scrollAchievement);
}

void PopupAchievements::Show() {
    Popup::Show();
    Refresh();
    scrollAchievement->ScrollToTop();
}

void PopupAchievements::DoClose() {
    Popup::DoClose();
    // Runs after the base has handled the close.
    AchievementManager::Instance().Check();
}

void PopupAchievements::Refresh() {
    const std::vector<std::string>& open = AchievementManager::Instance().GetList();
    SetupAchievement();
    for (std::size_t index = 0; index < achievements.size(); ++index) {
        // Spare rows are hidden, not destroyed: with 5 rows and 3 open missions, indexes 3 and 4
        // go dark until the list grows again.
        achievements[index]->Object().SetActive(index < open.size());
        if (index < open.size()) {
            achievements[index]->SetData(open[index]);
        }
    }
}

void PopupAchievements::SetupAchievement() {
    while (achievements.size() < AchievementManager::Instance().GetList().size()) {
        NewAchievement();
    }
}

void PopupAchievements::NewAchievement() {
    SceneObject& list = scrollAchievement->Content().Object();
    auto& row = UIStation::LoadElement<ElementAchievements>("ElementAchievements", list);
    // Added once, when the row is made; rebinding the row to another mission keeps the listener.
    row.claimed.Add([this] { Refresh(); });
    achievements.push_back(&row);
}

} // namespace tuskhold
