/*
 * Sells levels through an `AutoClick` on the row's button. Each fire checks the price, takes the
 * money and runs the level-up of the current offer, and `SetData` puts the next offer in its
 * place, so one long press can buy at a new price each time. The button's state is worked out
 * again for each offer and each change of money.
 */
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
    // Made here because `Declare` has to bind the button first, and before the registration
    // because `OnMoneyChange` goes through it.
    baseAutoClick.emplace(*baseButton, SoundName::MoneyCost, [this] { BaseAction(); });
    ValueSystem::Instance().RegisterMoney(*this);
}

void UpgradeRow::OnMoneyChange(const BigAmount& money) {
    baseAutoClick->EnableButton(CanBuy(money));
}

void UpgradeRow::SetData(Offer next) {
    textLevel->SetText(std::to_string(next.level));
    textContent->SetText(Localized(stringContent, next.content));
    textCost->SetText(Common::BigNumberString(next.cost));
    isUpgradeMax = next.level >= next.maxLevel;
    // The moves come after the last reads of the cost and the action, which are not to be used
    // from `next` again.
    nowCost = std::move(next.cost);
    actionLevelUp = std::move(next.levelUp);

    if (isUpgradeMax) {
        // Ends the repeats along with the button that drives them, even if it is still held.
        baseAutoClick->ForceAutoClickStop();
    }
    baseButton->Object().SetActive(!isUpgradeMax);
    imageTick->SetActive(isUpgradeMax);
    OnMoneyChange(ValueSystem::Instance().Money());
}

SceneObject& UpgradeRow::TransformButton() const {
    return baseButton->Object();
}

void UpgradeRow::BaseAction() {
    ValueSystem& values = ValueSystem::Instance();
    // Repeats can outrun the money: at a steady cost of 30, a balance of 70 buys two levels, and
    // the third fire stops the repeats with 10 left.
    if (!CanBuy(values.Money())) {
        baseAutoClick->ForceAutoClickStop();
        return;
    }
    // Copies, since the level-up gives the row its next offer.
    const BigAmount cost = nowCost;
    const std::function<void()> levelUp = actionLevelUp;
    GameSystem::Vibrate();
    values.MinusMoney(cost);
    levelUp();
    UIStation::ShowButtonParticle(baseButton->Object());
}

} // namespace tuskhold
