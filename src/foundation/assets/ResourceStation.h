#pragma once

#include "engine/tasks/Task.h"
#include "foundation/assets/Bundle.h"
#include "foundation/core/IdMap.h"
#include "foundation/core/Singleton.h"

#include <any>
#include <optional>

namespace tuskhold {

struct Shader;

/// A file's text, as an asset.
struct TextAsset {
    static TextAsset Load(AssetStore& store, const std::string& address) { return {store.ReadFile(address)}; }

    std::string text;
};

/// The game's one way to its assets, by group and name. What it has loaded stays for the run. Every load answers at
/// once, from the cache or from disk, and throws an `Error` that names the asset when it cannot.
class ResourceStation : public Singleton<ResourceStation> {
public:
    static std::string Key(eBundle bundle, std::string_view name);
    static std::string_view BundleFullPath(eBundle bundle);
    static std::string Address(eBundle bundle, std::string_view name);

    /// The addresses of all that a group holds.
    static std::vector<std::string> GetResourceLocations(eBundle bundle);

    /// The run's one table of that class. Cheap enough to call for every orc in every frame.
    template <class T>
    static const T& LoadJson() {
        std::optional<T>& table = App().Get<CachedTable<T>>().table;
        if (!table) {
            BuildTable(TypeName<T>(), [&table](std::string_view content) { table.emplace(content); });
        }
        return *table;
    }

    /// A template, not instantiated.
    static const ObjectTemplate& LoadAsset(eBundle bundle, std::string_view name);

    /// The same from the asset store, and then cached.
    static const ObjectTemplate& Load(eBundle bundle, std::string_view name);

    /// A new instance under `parent`, in the template's own local placement.
    static SceneObject& LoadObject(eBundle bundle, std::string_view name, SceneObject* parent);

    /// The `T` of a new instance under `parent`, placed in the world's xy plane.
    template <class T>
    static T& Load(eBundle bundle, std::string_view name, SceneObject* parent, Vec2 position = Vec2{0},
                   const Quat& rotation = NoRotation) {
        SceneObject& instance = LoadObject(bundle, name, parent);
        instance.SetPosition(Vec3(position, 0));
        instance.SetRotation(rotation);
        return instance.Require<T>();
    }

    /// Any asset but a template. One that the preload has not cached is logged as an error, and then loaded.
    template <class T>
    static const T& LoadAsset(eBundle bundle, std::string_view name) {
        const std::string key = Key(bundle, name);
        if (const T* cached = GetAssetFromPool<T>(key)) {
            return *cached;
        }
        const T& loaded = AssetBundleLoad<T>(bundle, name);
        AddAssetToPool(key, loaded);
        return loaded;
    }

    template <class T>
    static std::vector<const T*> LoadAssets(eBundle bundle, const std::vector<std::string>& names) {
        std::vector<const T*> loaded;
        loaded.reserve(names.size());
        for (const std::string& name : names) {
            loaded.push_back(&LoadAsset<T>(bundle, name));
        }
        return loaded;
    }

    /// Straight from the asset store, past the cache.
    template <class T>
    static const T& AssetBundleLoad(eBundle bundle, std::string_view name) {
        return App().Assets().Load<T>(Address(bundle, name));
    }

    /// Null when the engine has no shader of that name.
    static const Shader* FindShader(std::string_view name);

    /// Null when the key is not cached.
    static const ObjectTemplate* GetTemplateFromPool(std::string_view key);
    static const ObjectTemplate* GetTemplateFromPool(eBundle bundle, std::string_view name);

    /// Null, with an error in the log, when the key is not cached.
    template <class T>
    static const T* GetAssetFromPool(std::string_view key) {
        const T* const* cached = std::any_cast<const T*>(FindAsset(key));
        return cached != nullptr ? *cached : nullptr;
    }

    /// The first to be cached under a key stays. The asset store must own it.
    static void AddToTemplatePool(const std::string& key, const ObjectTemplate& source);

    template <class T>
    static void AddAssetToPool(const std::string& key, const T& asset) {
        Instance().assets.try_emplace(key, &asset);
    }

    /// Each loads a whole group in the background, and then caches it.
    static Task asyncPreLoadAllTemplate(eBundle bundle);

    template <class T>
    static Task asyncPreLoadAllAsset(eBundle bundle) {
        const std::vector<std::string> addresses = GetResourceLocations(bundle);
        co_await LoadInBackground(addresses, &Warm<T>);
        for (const std::string& address : addresses) {
            AddAssetToPool(Key(bundle, NameAt(address)), App().Assets().Load<T>(address));
        }
    }

    /// Has the asset store load the files that templates name, so that no instance has to wait for them later.
    template <class T>
    static Task asyncWarmFolder(std::string folder, std::string extension) {
        co_await LoadInBackground(App().Assets().List(folder, extension), &Warm<T>);
    }

private:
    using Loader = void (*)(AssetStore& store, const std::string& address);

    template <class T>
    struct CachedTable {
        std::optional<T> table;
    };

    template <class T>
    static void Warm(AssetStore& store, const std::string& address) {
        store.Load<T>(address);
    }

    static Task LoadInBackground(std::vector<std::string> addresses, Loader load);
    static std::string NameAt(const std::string& address);
    static const std::any* FindAsset(std::string_view key);
    static void BuildTable(std::string_view name, const std::function<void(std::string_view content)>& build);

    IdMap<const ObjectTemplate*> templates;
    IdMap<std::any> assets;
};

} // namespace tuskhold
