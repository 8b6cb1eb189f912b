#pragma once

#include "engine/draw/Box2.h"
#include "engine/draw/Texture.h"

#include <map>
#include <string>

namespace tuskhold {

class AssetStore;
struct FieldValue;

/// A named rectangle of a texture. It belongs to an asset, and so lasts as long as the asset store.
struct Sprite {
    /// The sprite of that name in any atlas, or the picture at that address ("Picture/Logo.png"); null for neither.
    static const Sprite* Find(AssetStore& store, const std::string& name);

    /// Its own size in canvas units.
    Vec2 Size() const { return texels.Size() * scale; }

    std::string name;
    const Texture* texture = nullptr;
    Box2 texels;     ///< From the texture's top left corner.
    Vec4 border{0};  ///< Left, top, right and bottom of a sliced sprite, in texels.
    float scale = 1; ///< Canvas units a texel.
};

/// The asset "SpriteAtlas/<name>.json": many sprites on one texture.
class SpriteAtlas {
public:
    static SpriteAtlas Load(AssetStore& store, const std::string& address);

    /// Null when it has no such sprite.
    const Sprite* Find(std::string_view name) const;

private:
    std::map<std::string, Sprite, std::less<>> sprites;
};

/// The asset that a PNG file is: one sprite with a texture to itself.
class Picture {
public:
    static Picture Load(AssetStore& store, const std::string& address);

    const Sprite& AsSprite() const { return sprite; }

private:
    std::unique_ptr<Texture> texture;
    Sprite sprite;
};

/// Reads a name as `Sprite::Find` takes it.
void ReadField(const FieldValue& value, const Sprite*& out);

} // namespace tuskhold
