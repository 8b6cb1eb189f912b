/*
 * Keeps idle objects in one queue for each template name, and notes in `outer` which queue a lent
 * object came from, so that `Recover` needs nothing but the object.
 */
#include "foundation/assets/PoolSystem.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "foundation/assets/ResourceStation.h"

namespace tuskhold {

SceneObject& PoolSystem::GetObject(eBundle bundle, std::string_view name, SceneObject* parent) {
    return PoolOf(name).empty() ? NewLoad(bundle, name, parent) : LendIdle(name, parent);
}

SceneObject& PoolSystem::NewLoad(eBundle bundle, std::string_view name, SceneObject* parent) {
    SceneObject& lent = ResourceStation::LoadObject(bundle, name, parent);
    outer[&lent] = &PoolOf(name);
    return lent;
}

void PoolSystem::Recover(SceneObject* lent) {
    if (lent == nullptr) {
        Log::Error("revover is not exist!!!");
        return;
    }
    // Taking the loan out of `outer` here means that a second `Recover` of the same object finds
    // none and cannot queue it twice.
    const auto loan = outer.extract(lent);
    lent->SetActive(false);
    if (loan.empty()) {
        Log::Error("{0} does not belong pool object", lent->Name());
        return;
    }
    lent->SetParent(&Object(), SceneObject::eKeep::Local);
    loan.mapped()->push_back(lent);
}

SceneObject& PoolSystem::LendIdle(std::string_view name, SceneObject* parent) {
    Pool& pool = PoolOf(name);
    if (pool.empty()) {
        throw Error("the pool has no idle {}", name);
    }
    SceneObject& lent = *pool.front();
    pool.pop_front();
    outer[&lent] = &pool;
    // Moved to its new parent before it is switched on, so it does not become active under the
    // pool.
    lent.SetParent(parent, SceneObject::eKeep::Local);
    lent.SetActive(true);
    return lent;
}

} // namespace tuskhold
