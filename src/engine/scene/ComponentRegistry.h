#pragma once

#include "engine/scene/SceneObject.h"

#include <map>

namespace tuskhold {

/// The component types that templates may name, each under its class's name.
class ComponentRegistry {
public:
    template <class... Types>
    void Add() {
        (factories.emplace(TypeName<Types>(), &Make<Types>), ...);
    }

    /// Adds a component that is not awake yet; null when no type has that name.
    Component* AddTo(SceneObject& object, std::string_view type) const {
        const auto found = factories.find(type);
        return found == factories.end() ? nullptr : &found->second(object);
    }

private:
    template <class T>
    static Component& Make(SceneObject& object) {
        return object.AddAsleep<T>();
    }

    std::map<std::string_view, Component& (*)(SceneObject&)> factories;
};

} // namespace tuskhold
