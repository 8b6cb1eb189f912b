#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/core/Observers.h"
#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

#include <deque>
#include <optional>

namespace tuskhold {

struct DataNode;
struct ObjectTemplate;

/// Owns every scene object of the run and drives their components. Reach it with `TheScene()`.
class Scene {
public:
    /// An empty, active object.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Builds a template under `parent`, in the template's own local placement, and wakes what is active of it.
    SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr);

    /// Takes an object and all below it out of the scene now, and frees them at the end of the frame. Their tweens are
    /// killed; tasks that use them are for the caller to stop.
    void Destroy(SceneObject& object);

    /// Lets an object at the top of the scene outlive a scene change.
    static void KeepAcrossScenes(SceneObject& object) { object.survivesSceneChange = true; }

    /// Replaces the scene with the one in a file: the children of the file's root become the scene's top objects.
    void Load(const std::string& address);

    /// Reads the file in the background, and changes the scene at the top of the first frame after that.
    void LoadInBackground(const std::string& address);
    bool IsLoading() const { return pending.has_value(); }

    /// The objects that have no parent, oldest first.
    std::vector<SceneObject*> Roots() const;

    /// Like `SceneObject::Find`, from the top of the scene.
    SceneObject* Find(std::string_view path) const;

    /// The oldest `T` on an active object, or null. It searches the whole scene.
    template <class T>
    T* FindComponent() const {
        for (const auto& object : objects) {
            if (T* match = object->IsActiveInHierarchy() ? object->Get<T>() : nullptr) {
                return match;
            }
        }
        return nullptr;
    }

    // Raised with scene addresses, in this order, after the new scene's objects have woken.
    Signal<const std::string&> sceneUnloaded;
    Signal<const std::string&, const std::string&> activeSceneChanged;
    Signal<const std::string&> sceneLoaded;

    /// Raised for each object that `Destroy` takes, so that systems can forget it.
    Signal<const SceneObject&> objectDestroyed;

private:
    friend class Application;
    friend class Component;

    struct PendingLoad {
        std::string address;
        BackgroundLoad work;
    };
    using Unread = std::vector<std::pair<Component*, const DataNode*>>;

    SceneObject& NewObject(std::string name, SceneObject* parent);
    SceneObject& Build(const ObjectTemplate& source, SceneObject* parent, Unread& unread);
    static void ReadFields(const Unread& unread);

    void FinishPendingLoad();
    void StartComponents();
    void UpdateComponents();
    void TellLiveComponents(const std::function<void(Component&)>& notification);
    void OnLiveChanged(Component& component);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::deque<Component*> awaitingStart;
    Observers<Component> updating;
    std::string activeAddress;
    std::optional<PendingLoad> pending;
};

Scene& TheScene();

} // namespace tuskhold
