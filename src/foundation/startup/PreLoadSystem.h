#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace tuskhold {

/// Loads, behind the loading screen, all that play needs at a moment's notice. An asset that cannot be loaded ends the
/// program with an `Error` that names it.
class PreLoadSystem : public Component {
public:
    /// Whether every load has completed. It then stays true for the run.
    static bool Preloaded();

    /// Starts all the loads side by side, and returns at once.
    void Preload();

    /// The share of them that has completed.
    float Progress() const;

private:
    void Begin(Task load);
    Task Count(Task load);

    int begun = 0;
    int completed = 0;
};

} // namespace tuskhold
