/*
 * Takes a click through the check that the goods are not there yet, the choice of currency, the
 * check of the balance, and then payment and delivery. `SetCost` stores the price and currency
 * that both the click and the greying of the button use. The subclass supplies the goods through
 * `IsUnlock` and `OnUnlock`.
 */
#include "ui/widgets/UnlockRow.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/Currency.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {

void UnlockRow::Declare(Fields& fields) {
    fields.Required("ButtonUnlock", buttonUnlcok);
    fields.Required("TextCost", textUnlockCost);
}

void UnlockRow::Awake() {
    buttonUnlcok->clicked.Add([this] { Unlock(); });
    ValueSystem::Instance().RegisterMoney(*this);
}

void UnlockRow::OnMoneyChange(const BigAmount& money) {
    // A money price of 500 greys the button at 499 and frees it at 500; a gem price leaves it live
    // at any balance.
    buttonUnlcok->SetInteractable(unlockCostType == ItemType::Gem || money >= UnlockCostMoney());
}

SceneObject& UnlockRow::TransformUnlockButton() const {
    return buttonUnlcok->Object();
}

void UnlockRow::SetCost(const BigAmount& price, ItemType currency) {
    unlockCost = price;
    unlockCostType = currency;
    textUnlockCost->SetText(CurrencyString(unlockCostType, unlockCost));
    // A change of price is not a change of money, so the button is weighed against the current
    // balance here.
    OnMoneyChange(ValueSystem::Instance().Money());
}

void UnlockRow::Unlock() {
    if (!IsUnlock()) {
        Unlcok();
    }
}

void UnlockRow::Unlcok() {
    if (unlockCostType == ItemType::Gem) {
        GemUnlock();
    } else {
        MoneyUnlock();
    }
}

void UnlockRow::GemUnlock() {
    ValueSystem& values = ValueSystem::Instance();
    // The button stays live when gems are short, so the shortage is caught here and the click buys
    // nothing.
    if (values.Gem() < unlockCost) {
        return;
    }
    Feedback(SoundName::MoneyCost);
    // Spending gems saves at once, so the goods come first.
    OnUnlock();
    values.MinusGem(UnlockCostGem());
}

void UnlockRow::MoneyUnlock() {
    ValueSystem& values = ValueSystem::Instance();
    if (values.Money() < UnlockCostMoney()) {
        return;
    }
    Feedback(SoundName::MoneyCost);
    // An unlock saves at once, so the price comes first.
    values.MinusMoney(UnlockCostMoney());
    OnUnlock();
    UIStation::ShowButtonParticle(buttonUnlcok->Object());
}

} // namespace tuskhold
