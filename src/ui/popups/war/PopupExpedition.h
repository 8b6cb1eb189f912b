#pragma once

#include "ui/Popup.h"

namespace tuskhold {

/// The list of the vehicles, where they and their seats are bought.
class PopupExpedition : public Popup {
public:
    static constexpr eUI Kind = eUI::Expedition;

    static void PopShow();

    PopupExpedition() : Popup({.kind = Kind}) {}

    void Declare(Fields& fields) override;
    void Awake() override;

private:
    SceneObject* rectRows = nullptr;
};

} // namespace tuskhold
