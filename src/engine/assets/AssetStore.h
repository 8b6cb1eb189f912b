#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace tuskhold {

/// Work that goes on beside the frames. It may use the asset store, and nothing else of the application.
class BackgroundLoad {
public:
    explicit BackgroundLoad(std::future<void> running) : work(std::move(running)) {}

    /// Throws what the work threw.
    bool IsDone();

private:
    std::future<void> work;
};

/// The game's files by address, a path below the asset folder such as "Model/Ship.glb". Safe on any thread.
///
/// An asset type has `static T Load(AssetStore&, const std::string& address)`, which throws an `Error` that names the
/// address. A loaded asset never changes and lives as long as the store, which may serve one run after another.
class AssetStore {
public:
    /// `Inline` does background work at its first poll, so that a run takes the same frames every time.
    enum class eLoading { Threaded, Inline };

    /// A file in an earlier folder hides the same address in a later one.
    explicit AssetStore(std::vector<std::filesystem::path> folders, eLoading mode = eLoading::Threaded);

    template <class T>
    const T& Load(const std::string& address) {
        const auto load = [&] { return std::make_shared<T>(T::Load(*this, address)); };
        return *static_cast<const T*>(Cached(typeid(T), address, load));
    }

    bool Exists(const std::string& address) const;

    /// A file's bytes, not cached. Throws when there is none.
    std::string ReadFile(const std::string& address) const;

    /// The sorted addresses of the files with that extension directly in a folder, such as "Model/".
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;

    BackgroundLoad InBackground(std::function<void()> work) const;

private:
    struct Entry {
        std::mutex loading;
        std::shared_ptr<const void> asset;
    };

    const void* Cached(std::type_index type, const std::string& address,
                       const std::function<std::shared_ptr<const void>()>& load);
    std::filesystem::path Locate(const std::string& address) const;

    std::vector<std::filesystem::path> roots;
    eLoading loading;
    std::mutex entriesLock;
    std::map<std::pair<std::type_index, std::string>, Entry> entries;
};

} // namespace tuskhold
