#pragma once

#include "ui/Popup.h"

namespace tuskhold {

class UpgradeRow;

/// Sells the ship's two upgrades: how often it comes, and how many recruits it brings.
class PopupShip : public Popup {
public:
    static constexpr eUI Kind = eUI::Ship;

    static void PopShow();

    PopupShip() : Popup({.kind = Kind}) {}

    void Declare(Fields& fields) override;
    void Show() override;

private:
    void Refresh();
    void DoUpgradeTime();
    void DoUpgradeCount();

    UpgradeRow* elementTime = nullptr;
    UpgradeRow* elementCount = nullptr;
};

} // namespace tuskhold
