#pragma once

#include "foundation/core/Singleton.h"

#include <unordered_set>
#include <vector>

namespace tuskhold {

/// Something that `UpdateSystem` ticks. It must leave the list before it is destroyed.
class IUpdateMono {
public:
    virtual ~IUpdateMono() = default;

    virtual void UpdateDo() = 0;
    virtual bool IsEnable() const = 0;

    /// Its object's own flag, whatever its parents' are.
    virtual bool IsActive() const = 0;
};

/// A component that is ticked while it is enabled and its own object is switched on.
template <std::derived_from<Component> Base = Component>
class UpdateMono : public Base, public IUpdateMono {
public:
    bool IsEnable() const override { return this->IsEnabled(); }
    bool IsActive() const override { return this->Object().IsActiveSelf(); }
};

/// Ticks the game's moving parts once a frame, in the order in which they joined.
///
/// The walk goes by index over the live list: an object added during it is ticked in the same frame, and the object
/// after one that removes itself sits that frame out.
class UpdateSystem : public SingletonMono<UpdateSystem> {
public:
    void Awake() override;
    void Update() override { UpdateDo(); }

    void AddToList(IUpdateMono& mono);
    void RemoveFormList(IUpdateMono& mono);
    void UpdateDo();

private:
    std::vector<IUpdateMono*> updateMonos;
    std::unordered_set<const IUpdateMono*> listed;
};

} // namespace tuskhold
