/*
 * Refuses a tap that moved, or one behind a popup unless those count, before any sound is played,
 * so that a refused tap stays silent.
 */
#include "simulation/CampTap.h"

#include "foundation/core/Common.h"
#include "foundation/sound/MusicSystem.h"
#include "ui/UIStation.h"

namespace tuskhold {

bool AcceptCampTap(const PointerEvent& event, eBehindPopups behindPopups) {
    const bool isCovered = behindPopups == eBehindPopups::Ignored && UIStation::HaveAnyPopupOpen();
    if (isCovered || Common::IsClickMoveOver(event)) {
        return false;
    }
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
    return true;
}

} // namespace tuskhold
