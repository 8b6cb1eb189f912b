/*
 * Shows one upgrade from the table and sells its next level for gems. `SetData` picks the table
 * row and fills in what stays fixed; level, cost and the limit are worked out from the player's
 * data at each call and not stored. A purchase changes that data first and then redraws the parts
 * that depend on the level.
 */
#include "ui/popups/camp/ElementEpicUpgrades.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/tables/LocalizationTable.h"
#include "ui/UIStation.h"

namespace tuskhold {

void ElementEpicUpgrades::Declare(Fields& fields) {
    fields.Required("ImageIconBG", imageIconBG);
    fields.Required("ImageIcon", imageIcon);
    fields.Required("TextAdd", textAdd);
    fields.Required("TextTitle", textTitle);
    fields.Required("TextLevel", textLevel);
    fields.Required("TextContent", textContent);
    fields.Required("SliderPrograss", sliderPrograss);
    fields.Required("ButtonUpgrade", buttonUpgrade);
    fields.Required("TextCost", textCost);
    fields.Required("ImageTick", imageTick);
}

void ElementEpicUpgrades::Awake() {
    buttonUpgrade->clicked.Add([this] { Upgrade(); });
}

void ElementEpicUpgrades::SetData(std::string_view id) {
    // The element keeps a pointer into the loaded table, not a copy. The other methods read
    // through it, so `SetData` has to come before the first tap.
    data = &ResourceStation::LoadJson<EpicUpgradesTable>().Data(id);
    imageIconBG->SetColor(data->IconColor);
    imageIcon->SetSprite(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, data->Asset));
    textTitle->SetText(Localized(data->LocalName));
    textContent->SetText(Localized(data->LocalInfo, data->UpgradeValue));
    sliderPrograss->SetMax(static_cast<float>(data->MaxValue));
    UpdateCost();
    UpdateProgress();
}

int ElementEpicUpgrades::Level() const {
    return PlayerDataSystem::Instance().GetEpicUpgradesValueState(data->Type);
}

int ElementEpicUpgrades::Cost() const {
    // The price of the next level grows evenly: with a base of 10 and a step of 5, level 0 costs
    // 10 and level 3 costs 10 + 3 * 5 = 25.
    return data->BaseCost + (Level() * data->CostAdd);
}

bool ElementEpicUpgrades::IsAtTop() const {
    return Level() >= data->MaxValue;
}

void ElementEpicUpgrades::UpdateCost() {
    textCost->SetText(std::to_string(Cost()));
    // At the top level the tick takes the place of the button.
    buttonUpgrade->Object().SetActive(!IsAtTop());
    imageTick->SetActive(IsAtTop());
}

void ElementEpicUpgrades::UpdateProgress() {
    // The total bonus so far, followed by its unit: 5 a level at level 3 with the unit "%" gives
    // "+15%".
    textAdd->SetText(Common::Format("+{0}{1}", data->UpgradeValue * Level(), data->UpgradeValueType));
    textLevel->SetText(Localized("Level") + std::to_string(Level()));
    sliderPrograss->SetValue(static_cast<float>(Level()));
}

void ElementEpicUpgrades::Upgrade() {
    // The price is taken before the level goes up, since `Cost` depends on the level. In the
    // example above, asking again after the upgrade from level 3 would charge 30 and not 25.
    const int cost = Cost();
    // Exactly enough gems will do. The check of the level stands beside the hidden button, so the
    // limit holds for every call.
    if (IsAtTop() || ValueSystem::Instance().Gem() < cost) {
        return;
    }
    GameSystem::Vibrate();
    PlayerDataSystem::Instance().UpgradeEpicUpgradesValueState(data->Type);
    ValueSystem::Instance().MinusGem(cost);
    UpdateCost();
    UpdateProgress();
    UIStation::ShowButtonParticle(buttonUpgrade->Object());
}

} // namespace tuskhold
