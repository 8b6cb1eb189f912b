/*
 * Turns a group and a name into a file address, has the asset store load it, and remembers the
 * result under a key. Templates and other assets have separate caches, which hold pointers to what
 * the store owns. The preload tasks load a group's files in the background first and fill the
 * cache afterwards, so later lookups find them there.
 */
#include "foundation/assets/ResourceStation.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/sprites/Material.h"

namespace tuskhold {
namespace {

struct Group {
    std::string_view folder;
    std::string_view extension;
};

/// In the order of `eBundle`.
constexpr std::array<Group, static_cast<std::size_t>(eBundle::Tutorial) + 1> dBundle{{
    {"Template/Game/", ".yaml"},
    {"Template/TrainingOrc/", ".yaml"},
    {"Template/CommonOrc/", ".yaml"},
    {"Template/UI/", ".yaml"},
    {"Template/Element/", ".yaml"},
    {"Particle/", ".yaml"},
    {"SpriteAtlas/", ".json"},
    {"SpriteAtlas/", ".json"},
    {"Table/", ".json"},
    {"Data/", ".yaml"},
    {"Music/BGM/", ".mp3"},
    {"Music/Sound/", ".wav"},
    {"Font/", ".otf"},
    {"Template/Tutorial/", ".yaml"},
}};

// The enumerator's value is the row number, so a new group needs its row at the same place, and
// the table's size counts on `Tutorial` being last.
const Group& GroupOf(eBundle bundle) {
    return dBundle[static_cast<std::size_t>(bundle)];
}

} // namespace

// Made from the group and not the folder, because the two atlas groups share one folder and would
// otherwise share keys.
std::string ResourceStation::Key(eBundle bundle, std::string_view name) {
    return fmt::format("{0}_{1}", EnumName(bundle), name);
}

std::string_view ResourceStation::BundleFullPath(eBundle bundle) {
    return GroupOf(bundle).folder;
}

// `Sound` with the name "Tap" gives "Music/Sound/Tap.wav".
std::string ResourceStation::Address(eBundle bundle, std::string_view name) {
    return fmt::format("{0}{1}{2}", BundleFullPath(bundle), name, GroupOf(bundle).extension);
}

// Undoes `Address`: "Music/Sound/Tap.wav" gives "Tap". Only the last extension goes, so
// "Tap.v2.wav" gives "Tap.v2".
std::string ResourceStation::NameAt(const std::string& address) {
    return std::filesystem::path(address).stem().string();
}

std::vector<std::string> ResourceStation::GetResourceLocations(eBundle bundle) {
    return App().Assets().List(std::string(BundleFullPath(bundle)), GroupOf(bundle).extension);
}

const ObjectTemplate& ResourceStation::LoadAsset(eBundle bundle, std::string_view name) {
    const ObjectTemplate* cached = GetTemplateFromPool(bundle, name);
    return cached != nullptr ? *cached : Load(bundle, name);
}

const ObjectTemplate& ResourceStation::Load(eBundle bundle, std::string_view name) {
    const auto& loaded = AssetBundleLoad<ObjectTemplate>(bundle, name);
    AddToTemplatePool(Key(bundle, name), loaded);
    return loaded;
}

SceneObject& ResourceStation::LoadObject(eBundle bundle, std::string_view name, SceneObject* parent) {
    return TheScene().Instantiate(LoadAsset(bundle, name), parent);
}

const Shader* ResourceStation::FindShader(std::string_view name) {
    return Shader::Find(name);
}

const ObjectTemplate* ResourceStation::GetTemplateFromPool(std::string_view key) {
    const auto& cache = Instance().templates;
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : nullptr;
}

const ObjectTemplate* ResourceStation::GetTemplateFromPool(eBundle bundle, std::string_view name) {
    return GetTemplateFromPool(Key(bundle, name));
}

void ResourceStation::AddToTemplatePool(const std::string& key, const ObjectTemplate& source) {
    Instance().templates.try_emplace(key, &source);
}

// Hands back the `any` itself, and `GetAssetFromPool` casts it; a key cached with another type
// therefore comes out as null there, without this error.
const std::any* ResourceStation::FindAsset(std::string_view key) {
    const auto& cache = Instance().assets;
    const auto found = cache.find(key);
    if (found == cache.end()) {
        Log::Error("key = {0}  is NOT EXIST!!!", key);
        return nullptr;
    }
    return &found->second;
}

void ResourceStation::BuildTable(std::string_view name, const std::function<void(std::string_view content)>& build) {
    // The store has the text at hand once the preload has run.
    const auto& file = AssetBundleLoad<TextAsset>(eBundle::Table, name);
    // A parse error does not know its file, so the address is put in front of it before it goes on
    // to the caller of `LoadJson`.
    try {
        build(file.text);
    } catch (const Error& error) {
        throw Error("{}: {}", Address(eBundle::Table, name), error.what());
    }
}

Task ResourceStation::asyncPreLoadAllTemplate(eBundle bundle) {
    const std::vector<std::string> addresses = GetResourceLocations(bundle);
    co_await LoadInBackground(addresses, &Warm<ObjectTemplate>);
    // The store has the files by now, so this mainly fills the template cache, and does so outside
    // the background work.
    for (const std::string& address : addresses) {
        LoadAsset(bundle, NameAt(address));
    }
}

// The background work reads `addresses` by reference, so the list is taken by value to live in
// this task, which waits until the work is done.
Task ResourceStation::LoadInBackground(std::vector<std::string> addresses, Loader load) {
    AssetStore& store = App().Assets();
    BackgroundLoad work = store.InBackground([&store, &addresses, load] {
        for (const std::string& address : addresses) {
            load(store, address);
        }
    });
    // Waits at least one frame, even for an empty list.
    do {
        co_await NextFrame();
    } while (!work.IsDone());
}

} // namespace tuskhold
