#pragma once

#include "engine/widgets/Button.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {

/// Has a button of the HUD answer a tap and queue a popup.
inline void QueueOnTap(Button& button, eUI kind, void (*open)()) {
    button.clicked.Add([kind, open] {
        Feedback();
        UIStation::Instance().AddToLine(kind, open);
    });
}

} // namespace tuskhold
