#pragma once

#include "ui/widgets/UnlockRow.h"

namespace tuskhold {

class UpgradeRow;

/// One gate in the gate popup. It sells the gate, and from then on shows the row that speeds it up.
class ElementGate : public UnlockRow {
public:
    static constexpr int MaxTimeLevel = 50;

    void Declare(Fields& fields) override;

    void SetData(std::string_view gateID);
    void ShowInfo();
    bool IsUnlock() const override;

private:
    void OnUnlock() override;
    void UpgradeCD();

    /// The unlock button while the gate is locked, and the upgrade row once it is not.
    void ShowButton();

    SceneObject* objectLocked = nullptr;
    UpgradeRow* elementUpgrade = nullptr;
    Text* textName = nullptr;
    std::string id;
};

} // namespace tuskhold
