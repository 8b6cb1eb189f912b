#pragma once

#include "ui/widgets/UnlockRow.h"

namespace tuskhold {

class UpgradeRow;
enum class eAchievementTypeTitle : std::uint8_t;

/// One gate in the gate popup. It sells the gate, and from then on shows the row that speeds it up.
class ElementGate : public UnlockRow {
public:
    static constexpr int MaxTimeLevel = 50;

    void Declare(Fields& fields) override;

    void SetData(std::string_view gateID);
    void ShowInfo();
    bool IsUnlock() const override;

private:
    /// The unlock button while the gate is locked; once it is open, the row that sells its levels.
    void ShowButton();

    /// Offers the next level at its price.
    void UpdateUpgradeCDCost();

    void OnUnlock() override;
    void UpgradeCD();

    /// Gives the popup the row of the gate after this one.
    static void AddElement();

    eAchievementTypeTitle NowTitle() const;

    SceneObject* objectLocked = nullptr;
    UpgradeRow* elementUpgrade = nullptr;
    Text* textName = nullptr;
    std::string id;
};

} // namespace tuskhold
