/*
 * Finds files by address across an ordered list of root folders and keeps one loaded object for
 * each pair of type and address. `Load` wraps the type's loader in a callback for `Cached`, which
 * runs it only while the entry is still empty. One lock guards the map of entries, and each entry
 * has its own lock for the slow loading. Background work is a future that the owner polls.
 */
#include "engine/assets/AssetStore.h"

#include "engine/core/Error.h"

#include <fstream>
#include <set>
#include <sstream>

namespace tuskhold {

bool BackgroundLoad::IsDone() {
    // Deferred work reports `deferred`, not `timeout`, so inline work runs inside `get` at the
    // first poll. `get` also leaves the future invalid, so later polls return true at once and an
    // exception comes out just once.
    if (work.valid() && work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        work.get();
    }
    return !work.valid();
}

AssetStore::AssetStore(std::vector<std::filesystem::path> folders, eLoading mode)
    : roots(std::move(folders)), loading(mode) {}

bool AssetStore::Exists(const std::string& address) const {
    return !Locate(address).empty();
}

std::string AssetStore::ReadFile(const std::string& address) const {
    const std::ifstream file(Locate(address), std::ios::binary);
    if (!file) {
        throw Error("{}: the asset is missing or cannot be read", address);
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> AssetStore::List(const std::string& folder, std::string_view extension) const {
    std::set<std::string> addresses;
    for (const std::filesystem::path& root : roots) {
        std::error_code absent;
        // With the error code, a folder that is absent under one root yields no entries instead of
        // throwing. The set drops addresses found under several roots.
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, absent)) {
            if (entry.path().extension() == extension) {
                addresses.insert(folder + entry.path().filename().string());
            }
        }
    }
    return {addresses.begin(), addresses.end()};
}

BackgroundLoad AssetStore::InBackground(std::function<void()> work) const {
    const auto launch = loading == eLoading::Threaded ? std::launch::async : std::launch::deferred;
    return BackgroundLoad(std::async(launch, std::move(work)));
}

const void* AssetStore::Cached(std::type_index type, const std::string& address,
                               const std::function<std::shared_ptr<const void>()>& load) {
    std::unique_lock finding(entriesLock);
    Entry& entry = entries[{type, address}];
    // Map nodes stay put when others are inserted, so `entry` remains valid without the map's
    // lock, and a loader can load further assets.
    finding.unlock();

    // Only threads that want this very asset wait for it.
    const std::scoped_lock filling(entry.loading);
    // When `load` throws, the entry stays empty and the next caller tries again.
    if (!entry.asset) {
        entry.asset = load();
    }
    return entry.asset.get();
}

std::filesystem::path AssetStore::Locate(const std::string& address) const {
    for (const std::filesystem::path& root : roots) {
        std::error_code absent;
        if (std::filesystem::is_regular_file(root / address, absent)) {
            return root / address;
        }
    }
    return {};
}

} // namespace tuskhold
