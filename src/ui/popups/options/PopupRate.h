#pragma once

#include "ui/Popup.h"

#include <string>

namespace tuskhold {

/// Asks the player to rate the game. One who agrees is not asked again.
class PopupRate : public Popup {
public:
    static constexpr eUI Kind = eUI::Rate;

    static void PupShow();

    /// The game's page in the store.
    static std::string RATE_URL();

    PopupRate()
        : Popup({.kind = Kind,
                 .entrance = eEntrance::Scale,
                 .exit = eExit::None,
                 .panelField = "popupGroup",
                 .closeField = "close"}) {}

    void Declare(Fields& fields) override;
    void Start() override;

private:
    void RateUs();

    Button* rateUS = nullptr;
};

} // namespace tuskhold
