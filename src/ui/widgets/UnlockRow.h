#pragma once

#include "engine/scene/Component.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/tables/EconomyTables.h"

namespace tuskhold {

class Button;
class Text;

/// A row that sells something once. The button greys out for want of money, but never for want of gems.
class UnlockRow : public Component, public IMoneyObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnMoneyChange(const BigAmount& money) override;

    SceneObject& TransformUnlockButton() const;

protected:
    void SetCost(const BigAmount& price, ItemType currency = ItemType::Money);

    virtual bool IsUnlock() const = 0;

    /// Delivers the goods, once the player is known to have their price.
    virtual void OnUnlock() = 0;

private:
    /// The button's action, which buys nothing once the goods are there.
    void Unlock();

    /// Pays in the currency of the price.
    void Unlcok();
    void MoneyUnlock();
    void GemUnlock();

    /// The price, in whichever currency the row sells for.
    const BigAmount& UnlockCostMoney() const { return unlockCost; }
    int UnlockCostGem() const { return unlockCost.ToInt(); }

    Button* buttonUnlcok = nullptr;
    Text* textUnlockCost = nullptr;
    BigAmount unlockCost;
    ItemType unlockCostType = ItemType::Money;
};

} // namespace tuskhold
