/*
 * Sends a willing player to the store page and remembers it. Declare has to bind the button before
 * Start hooks it to RateUs, which opens the page, sets the flag and closes the popup.
 */
#include "ui/popups/options/PopupRate.h"

#include "engine/device/Device.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {

void PopupRate::PupShow() {
    UIStation::Show<PopupRate>();
}

std::string PopupRate::RATE_URL() {
    return "market://details?id=" + TheDevice().AppIdentifier();
}

void PopupRate::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("rateUS", rateUS);
}

void PopupRate::Start() {
    Popup::Start();
    OnAnswer(*rateUS, [this] { RateUs(); });
}

void PopupRate::RateUs() {
    Feedback();
    TheDevice().OpenUrl(RATE_URL());
    // Set only on this path, so closing the popup without agreeing leaves the flag as it was.
    PlayerPrefsSystem::SetShowedPopupRate(true);
    DoClose();
}

} // namespace tuskhold
