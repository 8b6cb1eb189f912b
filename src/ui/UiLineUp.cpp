/*
 * Keeps popup requests sorted by kind and runs the lowest; each removal sets off the next.
 */
#include "ui/UiLineUp.h"

#include "engine/tasks/Task.h"

namespace tuskhold {

void UiLineUp::AddToLine(eUI ui, OpenAction open) {
    const bool wasIdle = actions.empty();
    actions.try_emplace(ui, std::move(open));
    if (wasIdle) {
        // The delay lets requests made together compete: with Offline (17) added before Rate (16),
        // Rate still opens first.
        After(FixedStep(), [this] { ExecuteAction(); });
        notify(true);
    }
}

void UiLineUp::RemoveAction(eUI ui) {
    actions.erase(ui);
    if (actions.empty()) {
        notify(false);
    } else {
        ExecuteAction();
    }
}

void UiLineUp::ExecuteAction() const {
    if (!actions.empty()) {
        // A copy, since the action may remove its own request.
        const OpenAction open = actions.begin()->second;
        open();
    }
}

} // namespace tuskhold
