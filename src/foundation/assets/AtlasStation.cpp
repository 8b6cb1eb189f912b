/*
 * Finds a sprite in its group's atlas, a cached asset that bears the name of the group.
 */
#include "foundation/assets/AtlasStation.h"

#include "engine/sprites/Sprite.h"
#include "foundation/assets/ResourceStation.h"

namespace tuskhold {

const Sprite* AtlasStation::GetSprite(eBundle bundle, std::string_view name) {
    return ResourceStation::LoadAsset<SpriteAtlas>(bundle, EnumName(bundle)).Find(name);
}

} // namespace tuskhold
