#pragma once

#include "engine/scene/Component.h"
#include "foundation/player/ValueSystem.h"
#include "ui/widgets/AutoClick.h"

#include <optional>

namespace tuskhold {

class Button;
class Text;

/// A row that sells the levels of one thing for money: one for a tap, and more and more while the button is held.
class UpgradeRow : public Component, public IMoneyObserver {
public:
    struct Offer {
        int level = 0;
        int maxLevel = 0;
        std::string content; ///< What that level gives. It fills the "{0}" of the row's text.
        BigAmount cost;      ///< Of the next level.

        /// Runs once the cost has been taken. It raises the level and gives the row its next offer.
        std::function<void()> levelUp;
    };

    void Declare(Fields& fields) override;
    void Awake() override;
    void OnDisable() override { baseAutoClick->ForceAutoClickStop(); }
    void OnMoneyChange(const BigAmount& money) override;

    /// At the top level a tick takes the place of the button.
    void SetData(Offer next);

    SceneObject& TransformButton() const;

private:
    bool CanBuy(const BigAmount& money) const { return !isUpgradeMax && nowCost <= money; }
    void BaseAction();

    Text* textLevel = nullptr;
    Text* textContent = nullptr;
    std::string stringContent;
    Text* textCost = nullptr;
    Button* baseButton = nullptr;
    SceneObject* imageTick = nullptr;
    std::optional<AutoClick> baseAutoClick;
    bool isUpgradeMax = true; ///< Nothing is for sale before the first offer.
    BigAmount nowCost;
    std::function<void()> actionLevelUp;
};

/// One of the four upgrades of a training ground.
using ElementTraining = UpgradeRow;

} // namespace tuskhold
