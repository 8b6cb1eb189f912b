#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>

namespace tuskhold {

/// Lets a map with text keys be searched without a copy of the text.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Values by id, walked in the order added. A value keeps its address when the map grows.
template <class T>
using IdMap = tsl::ordered_map<std::string, T, TextHash, std::equal_to<>>;

/// Like `map[id]`, but copies the id only when it is new.
template <class T>
T& FindOrAdd(IdMap<T>& map, std::string_view id) {
    auto found = map.find(id);
    return found != map.end() ? found.value() : map[std::string(id)];
}

} // namespace tuskhold
