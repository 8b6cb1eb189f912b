#include "ui/hud/CanvasBottomRight.h"

#include "engine/scene/Fields.h"
#include "ui/hud/PopupButton.h"
#include "ui/popups/PopupEpicUpgrades.h"

namespace tuskhold {

void CanvasBottomRight::Declare(Fields& fields) {
    fields.Required("ButtonUpgrade", buttonUpgrade);
}

void CanvasBottomRight::Start() {
    QueueOnTap(*buttonUpgrade, eUI::EpicUpgrades, &PopupEpicUpgrades::PopShow);
}

} // namespace tuskhold
