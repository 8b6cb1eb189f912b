#pragma once

namespace tuskhold {

/// Told once, when `GameSystem` has finished its start-up.
class IInitialObserver {
public:
    virtual ~IInitialObserver() = default;
    virtual void OnInitialEnd() = 0;
};

} // namespace tuskhold
