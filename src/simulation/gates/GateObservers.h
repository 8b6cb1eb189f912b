#pragma once

#include <string>

namespace tuskhold {

class IGateLineObserver {
public:
    virtual ~IGateLineObserver() = default;

    /// That gate's queue has moved up.
    virtual void OnGateLineChange(const std::string& gateID) = 0;
};

class IGateValueObserver {
public:
    virtual ~IGateValueObserver() = default;

    /// Some gate's waiting time has changed.
    virtual void OnGateValueChange() = 0;
};

} // namespace tuskhold
