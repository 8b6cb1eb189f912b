#include "ui/widgets/UpgradeRow.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/tables/LocalizationTable.h"
#include "ui/UIStation.h"

namespace tuskhold {

void UpgradeRow::Declare(Fields& fields) {
    fields.Required("TextLevel", textLevel);
    fields.Required("TextContent", textContent);
    fields.Required("StringContent", stringContent);
    fields.Required("TextCost", textCost);
    fields.Required("BaseButton", baseButton);
    fields.Required("ImageTick", imageTick);
}

void UpgradeRow::Awake() {
    baseAutoClick.emplace(*baseButton, SoundName::MoneyCost, [this] { BaseAction(); });
    ValueSystem::Instance().RegisterMoney(*this);
}

void UpgradeRow::OnMoneyChange(const BigAmount& money) {
    baseAutoClick->EnableButton(CanBuy(money));
}

void UpgradeRow::SetData(Offer next) {
    offer = std::move(next);
    textLevel->SetText(std::to_string(offer.level));
    textContent->SetText(Localized(stringContent, offer.content));
    textCost->SetText(Common::BigNumberString(offer.cost));

    const bool isAtTop = offer.level >= offer.maxLevel;
    if (isAtTop) {
        baseAutoClick->ForceAutoClickStop();
    }
    baseButton->Object().SetActive(!isAtTop);
    imageTick->SetActive(isAtTop);
    OnMoneyChange(ValueSystem::Instance().Money());
}

SceneObject& UpgradeRow::TransformButton() const {
    return baseButton->Object();
}

void UpgradeRow::BaseAction() {
    ValueSystem& values = ValueSystem::Instance();
    if (!CanBuy(values.Money())) {
        baseAutoClick->ForceAutoClickStop();
        return;
    }
    // A copy, since the level-up replaces the offer.
    const Offer taken = offer;
    GameSystem::Vibrate();
    values.MinusMoney(taken.cost);
    taken.levelUp();
    UIStation::ShowButtonParticle(baseButton->Object());
}

} // namespace tuskhold
