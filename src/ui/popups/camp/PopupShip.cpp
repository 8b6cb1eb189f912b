/*
 * Sells the ship's two upgrades through two rows that work alike. Refresh reads the levels from
 * PlayerDataSystem and hands each row its level, limit, price and callback. The callback raises
 * the level, counts the achievement and runs Refresh again, so the level must be changed before
 * the redraw.
 */
#include "ui/popups/camp/PopupShip.h"

#include "boosts/achievements/AchievementManager.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/ship/ShipObject.h"
#include "ui/UIStation.h"
#include "ui/widgets/UpgradeRow.h"

namespace tuskhold {

void PopupShip::PopShow() {
    UIStation::Show<PopupShip>();
}

void PopupShip::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ElementTime", elementTime);
    fields.Required("ElementCount", elementCount);
}

void PopupShip::Show() {
    Popup::Show();
    // Every time, since an epic upgrade may have changed both figures.
    Refresh();
}

void PopupShip::Refresh() {
    const auto& ship = ResourceStation::LoadJson<ShipTable>();
    const ShipValueState& levels = PlayerDataSystem::Instance().GetShipValueState();
    // Each price is the ship's base cost times the table's factor for the current level, so a base
    // of 100 and a factor of 3 give 300.
    const BigAmount upgradeTimeCost =
        ship.TimeCost() * ResourceStation::LoadJson<ShipTimeCostTable>().Cost(levels.TimeLevel);
    const BigAmount upgradeCountCost =
        ship.CountCost() * ResourceStation::LoadJson<ShipCountCostTable>().Cost(levels.CountLevel);
    elementTime->SetData({
        .level = levels.TimeLevel,
        .maxLevel = ship.MaxTimeLV(),
        .content = Common::FloatString(ShipObject::MaxTime()),
        .cost = upgradeTimeCost,
        .levelUp = [this] { DoUpgradeTime(); },
    });
    elementCount->SetData({
        .level = levels.CountLevel,
        .maxLevel = ship.MaxCountLV(),
        .content = std::to_string(ShipObject::CloneCount()),
        .cost = upgradeCountCost,
        .levelUp = [this] { DoUpgradeCount(); },
    });
}

// Takes no payment and tests no limit itself. The row was given the price and the maximum level in
// Refresh.
void PopupShip::DoUpgradeTime() {
    PlayerDataSystem::Instance().UpgradeShipTime();
    AchievementManager::Instance().AddRecordValue(eAchievementTypeTitle::Ship, eAchievementTypeContent::Frequency);
    Refresh();
}

void PopupShip::DoUpgradeCount() {
    PlayerDataSystem::Instance().UpgradeShipCount();
    // Counted as Seats, while the time upgrade counts as Frequency, so the two add to separate
    // achievement records.
    AchievementManager::Instance().AddRecordValue(eAchievementTypeTitle::Ship, eAchievementTypeContent::Seats);
    Refresh();
}

} // namespace tuskhold
