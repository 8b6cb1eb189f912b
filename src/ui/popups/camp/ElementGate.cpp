/*
 * Draws one gate's row and carries out its purchase and its upgrades. SetData stores the id before
 * anything else, since the price, the lock state and the texts are all looked up by it. The row
 * keeps no level or lock flag of its own: OnUnlock and UpgradeCD change PlayerDataSystem first and
 * call ShowInfo afterwards, which reads the new state back.
 */
#include "ui/popups/camp/ElementGate.h"

#include "boosts/achievements/AchievementManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "foundation/tables/LocalizationTable.h"
#include "simulation/gates/GateObject.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/PopupGate.h"
#include "ui/widgets/UpgradeRow.h"

namespace tuskhold {

void ElementGate::Declare(Fields& fields) {
    UnlockRow::Declare(fields);
    fields.Required("ObjectLocked", objectLocked);
    fields.Required("ElementUpgrade", elementUpgrade);
    fields.Required("TextName", textName);
}

void ElementGate::SetData(std::string_view gateID) {
    id = gateID;
    SetCost(ResourceStation::LoadJson<GateTable>().UnlcokCost(id));
    ShowInfo();
}

void ElementGate::ShowButton() {
    objectLocked->SetActive(!IsUnlock());
    elementUpgrade->Object().SetActive(IsUnlock());
}

void ElementGate::ShowInfo() {
    ShowButton();
    const auto& gates = ResourceStation::LoadJson<GateTable>();
    const int level = PlayerDataSystem::Instance().GetGateValueState(id).TimeLevel;
    textName->SetText(Localized("Title_GateUpgrade", gates.Index(id)));
    // The upgrade row is filled even while the gate is locked and ShowButton has hidden it. Its
    // price is the gate's own base cost times the table's factor for the current level.
    elementUpgrade->SetData({
        .level = level,
        .maxLevel = MaxTimeLevel,
        .content = fmt::format("{:.1f}", GateObject::WaitTime(id)),
        .cost = gates.UpgradeCost(id) * ResourceStation::LoadJson<GateTimeCostTable>().Cost(level),
        .levelUp = [this] { UpgradeCD(); },
    });
}

bool ElementGate::IsUnlock() const {
    return PlayerDataSystem::Instance().GetGateValueState(id).IsUnlock;
}

void ElementGate::OnUnlock() {
    GameSystem::Instance().GateObject().UnlockGate(id);
    PlayerDataSystem::Instance().UnlockGate(id);
    AchievementManager::Instance().AddRecordValue(eAchievementTypeTitle::Gate, eAchievementTypeContent::Build);
    ShowInfo();
    // Has to follow the unlock in the player data, because AddGateElement asks the last row's
    // IsUnlock before it adds the next gate.
    UIStation::Canvas<PopupGate>().AddGateElement();
}

void ElementGate::UpgradeCD() {
    PlayerDataSystem::Instance().UpgradeGateCD(id);
    AchievementManager::Instance().AddRecordValue(TitleOfGate(id), eAchievementTypeContent::Frequency);
    GameSystem::Instance().GateObject().NotifyGateValue();
    ShowInfo();
}

} // namespace tuskhold
