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

void ElementGate::ShowInfo() {
    ShowButton();
    textName->SetText(Localized("Title_GateUpgrade", ResourceStation::LoadJson<GateTable>().Index(id)));
    UpdateUpgradeCDCost();
}

bool ElementGate::IsUnlock() const {
    return PlayerDataSystem::Instance().GetGateValueState(id).IsUnlock;
}

void ElementGate::ShowButton() {
    objectLocked->SetActive(!IsUnlock());
    elementUpgrade->Object().SetActive(IsUnlock());
}

void ElementGate::UpdateUpgradeCDCost() {
    const int level = PlayerDataSystem::Instance().GetGateValueState(id).TimeLevel;
    const BigAmount upgradeCDCost = ResourceStation::LoadJson<GateTable>().UpgradeCost(id) *
                                    ResourceStation::LoadJson<GateTimeCostTable>().Cost(level);
    elementUpgrade->SetData({
        .level = level,
        .maxLevel = MaxTimeLevel,
        .content = fmt::format("{:.1f}", GateObject::WaitTime(id)),
        .cost = upgradeCDCost,
        .levelUp = [this] { UpgradeCD(); },
    });
}

void ElementGate::OnUnlock() {
    GateObject& gates = GameSystem::Instance().GateObject();
    gates.UnlockGate(id);
    PlayerDataSystem::Instance().UnlockGate(id);
    // The price was taken before the gate was recorded, so the tip counted it as still for sale.
    gates.OnMoneyChange(ValueSystem::Instance().Money());
    AchievementManager::Instance().AddRecordValue(eAchievementTypeTitle::Gate, eAchievementTypeContent::Build);
    ShowInfo();
    AddElement();
}

void ElementGate::UpgradeCD() {
    PlayerDataSystem::Instance().UpgradeGateCD(id);
    AchievementManager::Instance().AddRecordValue(NowTitle(), eAchievementTypeContent::Frequency);
    GameSystem::Instance().GateObject().NotifyGateValue();
    ShowInfo();
}

void ElementGate::AddElement() {
    UIStation::Canvas<PopupGate>().AddGateElement();
}

eAchievementTypeTitle ElementGate::NowTitle() const {
    return TitleOfGate(id);
}

} // namespace tuskhold
