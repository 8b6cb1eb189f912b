#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace tuskhold {

/// Every component type that the scenes and templates may name.
ComponentRegistry AllComponentTypes();

} // namespace tuskhold
