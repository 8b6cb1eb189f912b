#pragma once

#include "foundation/assets/Bundle.h"
#include "foundation/core/IdMap.h"
#include "foundation/core/Singleton.h"

#include <deque>
#include <unordered_map>

namespace tuskhold {

/// Lends instances of templates and takes them back, so that what comes and goes all the time is built only once.
/// A pool goes by the template's name alone. An object keeps its local placement when it is lent and taken back.
class PoolSystem : public SingletonMono<PoolSystem> {
public:
    /// The object that has been idle longest, switched on; or a new one.
    SceneObject& GetObject(eBundle bundle, std::string_view name, SceneObject* parent);

    template <class T>
    T& Get(eBundle bundle, std::string_view name, SceneObject* parent) {
        return GetObject(bundle, name, parent).Require<T>();
    }

    /// A new object, even when some are idle.
    SceneObject& NewLoad(eBundle bundle, std::string_view name, SceneObject* parent);

    template <class T>
    T& NewLoad(eBundle bundle, std::string_view name, SceneObject* parent) {
        return NewLoad(bundle, name, parent).Require<T>();
    }

    /// An idle object; an `Error` when there is none.
    template <class T>
    T& TakeOut(std::string_view name, SceneObject* parent) {
        return LendIdle(name, parent).Require<T>();
    }

    /// Switches an object off and keeps it for the next borrower. One that is not on loan is only switched off.
    void Recover(SceneObject* lent);
    void Recover(SceneObject& lent) { Recover(&lent); }

private:
    using Pool = std::deque<SceneObject*>;

    Pool& PoolOf(std::string_view name) { return FindOrAdd(pools, name); }
    SceneObject& LendIdle(std::string_view name, SceneObject* parent);

    IdMap<Pool> pools;
    std::unordered_map<const SceneObject*, Pool*> outer; ///< What is on loan, and where it belongs.
};

} // namespace tuskhold
