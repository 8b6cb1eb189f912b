#pragma once

#include "engine/Application.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace tuskhold {

/// Base of a service of which a run has one. The application owns it, and makes it on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = App().Get<Slot>().instance;
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    /// The instance that is replaced lasts until the end of the frame.
    static void SetInstance(std::unique_ptr<T> replacement) {
        App().Retire(std::exchange(App().Get<Slot>().instance, std::move(replacement)));
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

/// Base of a component of which a scene has one. Only the first use searches the scene; where it finds none, it adds
/// one on a new object named after the class.
template <class T>
class SingletonMono : public Component {
public:
    static T& Instance() {
        const Slot& slot = App().Get<Slot>();
        if (slot.lifetime.expired()) {
            T* found = TheScene().FindComponent<T>();
            SetInstance(found != nullptr ? *found : TheScene().Create(std::string(TypeName<T>())).template Add<T>());
        }
        return *slot.instance;
    }

    static void SetInstance(T& replacement) {
        App().Get<Slot>() = {&replacement, static_cast<SingletonMono&>(replacement).lifetime};
    }

private:
    struct Slot {
        T* instance = nullptr;
        std::weak_ptr<void> lifetime;
    };

    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

} // namespace tuskhold
