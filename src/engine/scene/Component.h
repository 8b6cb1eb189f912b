#pragma once

namespace tuskhold {

class Fields;
class SceneObject;

/// One aspect of a scene object, which owns it. Overrides stay public.
///
/// A component is *live* while it is enabled and its object and all that object's parents are active.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Names the fields that a template may set. Every object of the template exists by now, but none is awake.
    virtual void Declare(Fields& /*fields*/) {}

    /// Once, when its object is first active. An object's children wake before it does.
    virtual void Awake() {}

    /// Each time it becomes live, after `Awake`, and each time it stops being so, also when it is destroyed.
    /// Neither runs when the whole application ends.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Once, at the top of the first frame that finds it live.
    virtual void Start() {}

    /// Every frame that finds it live, after `Start`.
    virtual void Update() {}

    /// Its object, active or not, has another parent, with or without having kept its place in the world.
    virtual void OnReparented(bool /*keptWorld*/) {}

    /// A child of its object left, or changed its place among the others.
    virtual void OnChildrenChanged() {}

    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    /// Not to be asked from a constructor.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return isLive; }

private:
    friend class Scene;
    friend class SceneObject;

    void WakeIfDue();
    void RefreshLive();

    SceneObject* object = nullptr;
    bool isEnabled = true;
    bool isLive = false;
    bool isAwake = false;
    bool isStarted = false;
    bool hasUpdate = false;
};

} // namespace tuskhold
