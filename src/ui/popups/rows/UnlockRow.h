#pragma once

#include "engine/scene/Component.h"
#include "foundation/player/ValueSystem.h"

namespace tuskhold {

class Button;
class Text;

/// A row that sells something once, for money.
class UnlockRow : public Component, public IMoneyObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnMoneyChange(const BigAmount& money) override;

    SceneObject& TransformUnlockButton() const;

protected:
    void SetCost(const BigAmount& price);

    virtual bool IsUnlock() const = 0;

    /// Delivers what has just been paid for.
    virtual void OnUnlock() = 0;

private:
    void Unlock();

    Button* buttonUnlock = nullptr;
    Text* textCost = nullptr;
    BigAmount cost;
};

} // namespace tuskhold
