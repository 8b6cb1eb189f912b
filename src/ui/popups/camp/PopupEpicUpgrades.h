#pragma once

#include "ui/Popup.h"

namespace tuskhold {

class ScrollView;

/// The list of the permanent upgrades that gems buy.
class PopupEpicUpgrades : public Popup {
public:
    static constexpr eUI Kind = eUI::EpicUpgrades;

    static void PopShow();

    PopupEpicUpgrades() : Popup({.kind = Kind}) {}

    void Declare(Fields& fields) override;
    void Awake() override;
    void Show() override;

private:
    ScrollView* scrollEpicUpgrades = nullptr;
};

} // namespace tuskhold
