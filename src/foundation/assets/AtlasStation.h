#pragma once

#include "foundation/assets/Bundle.h"

#include <string_view>

namespace tuskhold {

struct Sprite;

/// The sprites of the two atlas groups.
class AtlasStation {
public:
    /// Null when the group's atlas has no sprite of that name.
    static const Sprite* GetSprite(eBundle bundle, std::string_view name);
};

} // namespace tuskhold
