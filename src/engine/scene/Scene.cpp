/*
 * Holds all objects in one flat list, oldest first, while the tree itself is made of plain
 * pointers between them. Building from a template goes in stages: objects and components first,
 * then the components' fields, and waking last. Components report each change of their live state
 * to OnLiveChanged, which queues them for their start or moves them in and out of the update list.
 * Destroying unlinks a subtree at once and hands its ownership to the application.
 */
#include "engine/scene/Scene.h"

#include "engine/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/Tween.h"

#include <unordered_set>

namespace tuskhold {

Scene& TheScene() {
    return App().Get<Scene>();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    SceneObject& object = NewObject(std::move(name), parent);
    // A new object is inactive in the hierarchy until this call, and stays so under an inactive
    // parent.
    object.RefreshActive();
    return object;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& source, SceneObject* parent) {
    Unread unread;
    SceneObject& root = Build(source, parent, unread);
    // Fields are read once the whole tree stands, so that a path in them can lead to an object
    // built later, and before anything wakes, so that components wake with their values set.
    ReadFields(unread);
    root.RefreshActive();
    return root;
}

void Scene::Destroy(SceneObject& object) {
    // Components go quiet while the object still has its place in the tree. Unlinking it then
    // leaves no pointer to it in its parent's children.
    object.SetActive(false);
    object.SetParent(nullptr, SceneObject::eKeep::Local);

    std::unordered_set<const SceneObject*> doomed;
    object.Visit([this, &doomed](const SceneObject& part) {
        doomed.insert(&part);
        Tweens::KillAll(part);
        objectDestroyed.Raise(part);
    });
    for (std::unique_ptr<SceneObject>& owned : objects) {
        if (doomed.contains(owned.get())) {
            App().Retire(std::move(owned));
        }
    }
    // The entries handed over are null now. Erasing keeps the order of the rest, on which Roots
    // and FindComponent rely for "oldest first".
    std::erase(objects, nullptr);
}

void Scene::Load(const std::string& address) {
    // This comes before anything is destroyed, so that if it throws, the old scene still stands.
    const auto& source = App().Assets().Load<ObjectTemplate>(address);
    // Roots returns a list of its own, so Destroy can shrink the owning list during the loop.
    for (SceneObject* root : Roots()) {
        if (!root->survivesSceneChange) {
            Destroy(*root);
        }
    }

    // The file's root is there only so that paths can lead from one top object to another.
    Unread unread;
    SceneObject& holder = Build(source, nullptr, unread);
    ReadFields(unread);
    // Emptying the holder's children keeps Destroy from taking the top objects along with it.
    const std::vector<SceneObject*> tops = std::exchange(holder.children, {});
    for (SceneObject* top : tops) {
        top->parent = nullptr;
        // The flags of all top objects settle before the first component is told, so a component
        // that wakes sees the others as they will be. The holder's own flag and placement do not
        // reach them.
        top->PassActiveDown();
    }
    // Goes before the waking, so that no component finds the holder among the roots. The holder
    // was never made active, so its own components do not wake.
    Destroy(holder);
    for (SceneObject* top : tops) {
        top->TellComponents();
    }

    const std::string previous = std::exchange(activeAddress, address);
    // The first load leaves no scene behind, so only activeSceneChanged tells of it, with an empty
    // previous address.
    if (!previous.empty()) {
        sceneUnloaded.Raise(previous);
    }
    activeSceneChanged.Raise(previous, address);
    sceneLoaded.Raise(address);
}

void Scene::LoadInBackground(const std::string& address) {
    AssetStore& store = App().Assets();
    // The result is not kept here: Load asks the store for the same address when the work is done.
    // A second call replaces the pending load, so only the last address becomes the scene.
    pending.emplace(address, store.InBackground([&store, address] { store.Load<ObjectTemplate>(address); }));
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects) {
        if (object->parent == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

SceneObject* Scene::Find(std::string_view path) const {
    // A temporary parent lets the search start among the roots. Their own parent stays null, so
    // ".." from a root finds nothing, and a path that ends at the temporary itself, such as "" or
    // ".", must give null.
    SceneObject top("");
    top.children = Roots();
    SceneObject* found = top.Find(path);
    return found == &top ? nullptr : found;
}

SceneObject& Scene::NewObject(std::string name, SceneObject* parent) {
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    object.parent = parent;
    if (parent != nullptr) {
        parent->children.push_back(&object);
    }
    return object;
}

SceneObject& Scene::Build(const ObjectTemplate& source, SceneObject* parent, Unread& unread) {
    SceneObject& object = NewObject(source.name, parent);
    // Set directly, not with SetActive, which could wake components before their fields are read.
    object.isActiveSelf = source.isActive;
    object.layer = source.layer;
    object.localPosition = source.position;
    object.localRotation = Euler(source.rotation);
    object.localScale = source.scale;

    for (const DataNode& written : source.components) {
        Component* component = App().Outside().components.AddTo(object, written.key);
        if (component == nullptr) {
            written.Fail("there is no such component");
        }
        // Points into the template, which must therefore outlive the call to ReadFields.
        unread.emplace_back(component, &written);
    }
    for (const ObjectTemplate& child : source.children) {
        Build(child, &object, unread);
    }
    return object;
}

void Scene::ReadFields(const Unread& unread) {
    for (const auto& [component, written] : unread) {
        Fields fields(FieldValue{*written, component->object});
        fields.Optional("enabled", component->isEnabled);
        component->Declare(fields);
        // Comes last, when "enabled" and the component's own fields have been asked for.
        fields.RejectUndeclared();
    }
}

void Scene::FinishPendingLoad() {
    if (pending && pending->work.IsDone()) {
        const std::string address = std::move(pending->address);
        // Cleared before the load, so that a listener which starts another background load from
        // within it does not lose that one.
        pending.reset();
        Load(address);
    }
}

void Scene::StartComponents() {
    // What a start wakes starts in the same frame.
    while (!awaitingStart.empty()) {
        Component& component = *awaitingStart.front();
        awaitingStart.pop_front();
        // Must be set before OnLiveChanged, which would otherwise queue the component again
        // instead of adding it to the updates. As Start runs after both, a component that switches
        // itself off there is taken out of the updates again.
        component.isStarted = true;
        OnLiveChanged(component);
        component.Start();
    }
}

void Scene::UpdateComponents() {
    updating.Notify(&Component::Update);
}

void Scene::TellLiveComponents(const std::function<void(Component&)>& notification) {
    // The list is copied because a notification may create objects or components. Whether each is
    // live is asked only at its turn, so one that an earlier notification switched off is skipped.
    std::vector<Component*> everyone;
    for (const auto& object : objects) {
        for (const auto& component : object->components) {
            everyone.push_back(component.get());
        }
    }
    for (Component* component : everyone) {
        if (component->isLive) {
            notification(*component);
        }
    }
}

void Scene::OnLiveChanged(Component& component) {
    if (!component.isStarted) {
        if (component.isLive) {
            awaitingStart.push_back(&component);
        } else {
            // A component that goes off before its turn is not started; when it is live again it
            // queues at the back.
            std::erase(awaitingStart, &component);
        }
    } else if (component.hasUpdate) {
        if (component.isLive) {
            updating.Add(component);
        } else {
            updating.Remove(component);
        }
    }
}

} // namespace tuskhold
