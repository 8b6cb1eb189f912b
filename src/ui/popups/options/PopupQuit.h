/*
 * Hands ButtonCancel to the base popup as the way to close, and adds one button of its own whose
 * static handler needs no instance.
 */
#pragma once

#include "ui/Popup.h"

namespace tuskhold {

/// Asks whether to leave the game.
class PopupQuit : public Popup {
public:
    static constexpr eUI Kind = eUI::Quit;

    static void PupShow();

    PopupQuit() : Popup({.kind = Kind, .panelField = "popupGroup", .closeField = "ButtonCancel"}) {}

    void Declare(Fields& fields) override;
    void Start() override;

private:
    static void Quit();

    Button* buttonQuit = nullptr;
};

} // namespace tuskhold
