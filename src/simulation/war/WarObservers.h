#pragma once

// Neither is told anything at the time it registers.

namespace tuskhold {

class IWarObserver {
public:
    virtual ~IWarObserver() = default;

    /// A war has begun, or has ended either way. The record is up to date by then.
    virtual void OnWarChange(bool isWar) = 0;
};

class IWarCountObserver {
public:
    virtual ~IWarCountObserver() = default;

    /// The last load is added whole, so `nowCount` may pass `needCount`.
    virtual void OnWarCountChange(int nowCount, int needCount) = 0;
};

} // namespace tuskhold
