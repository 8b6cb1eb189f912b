#pragma once

#include "ui/widgets/UnlockRow.h"

namespace tuskhold {

class ExpeditionObject;
class Image;
class UpgradeRow;

/// One vehicle in the expedition popup. It sells the vehicle, for money or for gems, and from then on its seats.
class ElementExpedition : public UnlockRow {
public:
    void Declare(Fields& fields) override;

    void SetData(std::string_view vehicleID);

private:
    bool IsUnlock() const override;
    void OnUnlock() override;
    void Upgrade();

    /// The unlock button while it is locked, and the upgrade row once it is not.
    void ShowButton();
    void ShowInfo();
    ExpeditionObject& Vehicle() const;

    SceneObject* objectLocked = nullptr;
    Text* textTitleLock = nullptr;
    Image* imageUnlockCostIcon = nullptr;
    UpgradeRow* elementUpgrade = nullptr;
    Text* textTitle = nullptr;
    std::string id;
};

} // namespace tuskhold
