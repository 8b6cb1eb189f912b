/*
 * Shows one expedition vehicle, first as something to unlock and afterwards as something to
 * upgrade. SetData picks the vehicle by id, and the other methods use that id to reach its tables,
 * the player's record and the live object, so it has to run first. Unlocking and upgrading both
 * change that state and then call ShowInfo, which redraws the row from it.
 */
#include "ui/popups/war/ElementExpedition.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/LocalizationTable.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"
#include "ui/Currency.h"
#include "ui/widgets/UpgradeRow.h"

namespace tuskhold {

void ElementExpedition::Declare(Fields& fields) {
    // The base binds its own fields here; without the call its button and cost text would stay
    // unbound.
    UnlockRow::Declare(fields);
    fields.Required("ObjectLocked", objectLocked);
    fields.Required("TextTitleLock", textTitleLock);
    fields.Required("ImageUnlockCostIcon", imageUnlockCostIcon);
    fields.Required("ElementUpgrade", elementUpgrade);
    fields.Required("TextTitle", textTitle);
}

void ElementExpedition::SetData(std::string_view vehicleID) {
    id = vehicleID;
    const ExpeditionData& data = ResourceStation::LoadJson<ExpeditionTable>().Data(id);
    textTitleLock->SetText(Localized("Title_ExpeditionLock", data.Index));
    textTitle->SetText(Localized("Title_ExpeditionUpgrade", data.Index));
    imageUnlockCostIcon->SetSprite(CurrencyIcon(data.UnlockCostType));
    SetCost(data.UnlockCostCount, data.UnlockCostType);
    ShowInfo();
}

bool ElementExpedition::IsUnlock() const {
    // Asked of the player's record each time, so the row keeps no flag of its own that could fall
    // out of step.
    return PlayerDataSystem::Instance().GetExpeditionValueState(id).IsUnlock;
}

void ElementExpedition::OnUnlock() {
    // The vehicle is unlocked before the redraw, which swaps the locked part for the upgrade row.
    Vehicle().UnlockExpeditionCar();
    ShowInfo();
}

void ElementExpedition::Upgrade() {
    // The level and the vehicle's capacity both change before ShowInfo, because it prints the two
    // side by side.
    PlayerDataSystem::Instance().UpgradeExpedtionCountLevel(id);
    Vehicle().SetMaxCount();
    ShowInfo();
}

void ElementExpedition::ShowButton() {
    objectLocked->SetActive(!IsUnlock());
    elementUpgrade->Object().SetActive(IsUnlock());
}

void ElementExpedition::ShowInfo() {
    ShowButton();
    const int level = PlayerDataSystem::Instance().GetExpeditionValueState(id).CountLevel;
    // The vehicle sets the base price and the level scales it: a base of 200 with a multiplier of
    // 3 asks for 600.
    const BigAmount& multiplier = ResourceStation::LoadJson<ExpeditionCountCostTable>().Cost(level);
    // Filled in even while the vehicle is locked and the row hidden, so it needs a valid level in
    // either state.
    elementUpgrade->SetData({
        .level = level,
        .maxLevel = ResourceStation::LoadJson<ValueTable>().ExpeditionMaxLv(),
        .content = std::to_string(Vehicle().MaxCount()),
        .cost = ResourceStation::LoadJson<ExpeditionTable>().UpgradeCost(id) * multiplier,
        .levelUp = [this] { Upgrade(); },
    });
}

ExpeditionObject& ElementExpedition::Vehicle() const {
    // The id must belong to one of the war object's vehicles, as the entry found is dereferenced
    // straight away.
    return *GameSystem::Instance().WarObject().ExpeditionObjects().at(id);
}

} // namespace tuskhold
