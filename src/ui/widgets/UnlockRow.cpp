#include "ui/widgets/UnlockRow.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/Currency.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {

void UnlockRow::Declare(Fields& fields) {
    fields.Required("ButtonUnlock", buttonUnlock);
    fields.Required("TextCost", textCost);
}

void UnlockRow::Awake() {
    buttonUnlock->clicked.Add([this] { Unlock(); });
    ValueSystem::Instance().RegisterMoney(*this);
}

void UnlockRow::OnMoneyChange(const BigAmount& money) {
    buttonUnlock->SetInteractable(costType == ItemType::Gem || money >= cost);
}

SceneObject& UnlockRow::TransformUnlockButton() const {
    return buttonUnlock->Object();
}

void UnlockRow::SetCost(const BigAmount& price, ItemType currency) {
    cost = price;
    costType = currency;
    textCost->SetText(CurrencyString(costType, cost));
    OnMoneyChange(ValueSystem::Instance().Money());
}

void UnlockRow::Unlock() {
    if (IsUnlock()) {
        return;
    }
    if (costType == ItemType::Gem) {
        GemUnlock();
    } else {
        MoneyUnlock();
    }
}

void UnlockRow::GemUnlock() {
    ValueSystem& values = ValueSystem::Instance();
    if (values.Gem() < cost) {
        return;
    }
    Feedback(SoundName::MoneyCost);
    // Spending gems saves at once, so the goods come first.
    OnUnlock();
    values.MinusGem(cost.ToInt());
}

void UnlockRow::MoneyUnlock() {
    ValueSystem& values = ValueSystem::Instance();
    if (values.Money() < cost) {
        return;
    }
    Feedback(SoundName::MoneyCost);
    // An unlock saves at once, so the price comes first.
    values.MinusMoney(cost);
    OnUnlock();
    UIStation::ShowButtonParticle(buttonUnlock->Object());
}

} // namespace tuskhold
