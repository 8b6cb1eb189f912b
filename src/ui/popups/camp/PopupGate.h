#pragma once

#include "ui/Popup.h"

#include <vector>

namespace tuskhold {

class ElementGate;
class ScrollView;

/// The list of the open gates, followed by the next one to buy.
class PopupGate : public Popup {
public:
    static constexpr eUI Kind = eUI::Gate;

    static void PopShow();

    PopupGate() : Popup({.kind = Kind}) {}

    void Declare(Fields& fields) override;
    void Awake() override;
    void Show() override;

    /// Adds rows up to that of the next locked gate.
    void AddGateElement();

private:
    void Refresh();
    void CloneElement(const std::string& id);

    ScrollView* scrollGate = nullptr;
    std::vector<ElementGate*> elementGates;
};

} // namespace tuskhold
