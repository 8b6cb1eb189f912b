/*
 * Finds sprites by name and builds them from assets. A name that ends in .png stands for a
 * picture, one sprite over its whole texture; other names are sought in the atlases of one folder,
 * which the search loads as it goes. An atlas takes its texture from a picture asset in turn. What
 * comes back points into the asset store and is not the caller's to free.
 */
#include "engine/sprites/Sprite.h"

#include "engine/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

namespace tuskhold {
namespace {

/// The atlases in a folder. As an asset, it spares every look-up the listing of that folder.
struct AtlasFolder {
    static AtlasFolder Load(AssetStore& store, const std::string& address) { return {store.List(address, ".json")}; }

    std::vector<std::string> addresses;
};

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, const Texture& texture) {
    const Vec2 corner{entry.at("x").get<float>(), entry.at("y").get<float>()};
    const Vec2 size{entry.at("w").get<float>(), entry.at("h").get<float>()};
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    return {name, &texture, {corner, corner + size}, {left, top, right, bottom}, entry.value("scale", 1.0F)};
}

} // namespace

const Sprite* Sprite::Find(AssetStore& store, const std::string& name) {
    if (name.ends_with(".png")) {
        return store.Exists(name) ? &store.Load<Picture>(name).AsSprite() : nullptr;
    }
    // The first atlas in the list that knows the name wins, and the search asks for none after it;
    // an unknown name goes through all of them.
    for (const std::string& address : store.Load<AtlasFolder>("SpriteAtlas/").addresses) {
        if (const Sprite* sprite = store.Load<SpriteAtlas>(address).Find(name)) {
            return sprite;
        }
    }
    return nullptr;
}

SpriteAtlas SpriteAtlas::Load(AssetStore& store, const std::string& address) try {
    const auto description = nlohmann::json::parse(store.ReadFile(address));
    // "SpriteAtlas/Hero.json" gives "SpriteAtlas/". An address without a slash gives an empty
    // folder, since npos + 1 wraps to 0.
    const std::string folder = address.substr(0, address.rfind('/') + 1);
    const Texture& texture =
        *store.Load<Picture>(folder + description.at("image").get<std::string>()).AsSprite().texture;
    SpriteAtlas atlas;
    for (const auto& [name, entry] : description.at("sprites").items()) {
        atlas.sprites.emplace(name, ReadSprite(name, entry, texture));
    }
    return atlas;
} catch (const nlohmann::json::exception& problem) {
    throw Error("{}: {}", address, problem.what());
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

Picture Picture::Load(AssetStore& store, const std::string& address) {
    Picture picture;
    picture.texture = std::make_unique<Texture>(Texture::FromPng(store.ReadFile(address), address));
    // The sprite points at the texture on the heap, not at the member, so the pointer still holds
    // after the picture is moved.
    picture.sprite = {.name = address, .texture = picture.texture.get(), .texels = {{0, 0}, picture.texture->Size()}};
    return picture;
}

void ReadField(const FieldValue& value, const Sprite*& out) {
    out = Sprite::Find(App().Assets(), value.Scalar());
    if (out == nullptr) {
        value.node.Fail(fmt::format("there is no sprite \"{}\"", value.Scalar()));
    }
}

} // namespace tuskhold
