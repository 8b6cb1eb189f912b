#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace tuskhold {

/// The scene that a run opens with.
inline constexpr const char* FirstScene = "Scene/Loader.yaml";

/// Every component type that the scenes and templates may name.
ComponentRegistry AllComponentTypes();

} // namespace tuskhold
