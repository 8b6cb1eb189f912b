/*
 * Sells one thing for money. SetCost stores the price, and the money observer keeps the button
 * usable only while the player can pay. A click runs Unlock, which takes the price and leaves
 * delivery to the subclass through OnUnlock.
 */
#include "ui/popups/rows/UnlockRow.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/core/Common.h"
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
    // Having exactly the price is enough: 500 buys what costs 500.
    buttonUnlock->SetInteractable(money >= cost);
}

SceneObject& UnlockRow::TransformUnlockButton() const {
    return buttonUnlock->Object();
}

void UnlockRow::SetCost(const BigAmount& price) {
    cost = price;
    textCost->SetText(Common::BigNumberString(cost));
    // A new price changes what is affordable without any change in money, so the button is worked
    // out again here.
    OnMoneyChange(ValueSystem::Instance().Money());
}

void UnlockRow::Unlock() {
    ValueSystem& values = ValueSystem::Instance();
    // Checked again at the click, so a row already sold or too dear takes no money whatever the
    // button shows.
    if (IsUnlock() || values.Money() < cost) {
        return;
    }
    Feedback(SoundName::MoneyCost);
    values.MinusMoney(cost);
    OnUnlock();
    UIStation::ShowButtonParticle(buttonUnlock->Object());
}

} // namespace tuskhold
